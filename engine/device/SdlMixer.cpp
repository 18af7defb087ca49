/*
 * Plays sounds and one looping piece of music through SDL_mixer, or stands silent where no device
 * opens. openSdlMixer() starts SDL's audio and opens the device, then leaves both to an SdlMixer,
 * whose destructor shuts them down. Samples are not copied: a channel's chunk points into the
 * caller's Sound, which has to stay alive and unchanged until that channel has stopped.
 */
#include "engine/device/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

// Sample frames per refill: fewer would let sounds start sooner but leave less time to mix each
// refill.
constexpr int kBufferFrames = 512;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class SdlMixer final : public AudioDevice {
public:
    SdlMixer() { Mix_AllocateChannels(kChannels); }

    ~SdlMixer() override {
        // Music has to be freed while the mixer is still open; left to the member's own
        // destructor, that would come after Mix_Quit().
        _music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(int channel, const std::string& /*name*/, const Sound& sound, float pan, float volume) override {
        // Halting forgets a channel's pan, so it comes first; starting comes last.
        Mix_HaltChannel(channel);
        // Constant power: a zombie is equally loud in every lane.
        const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
        // The shares stay between 0 and 1 only for a pan from -1 to 1. Pan -1 gives 255 left and 0
        // right, and pan 0 gives 180 on both sides.
        const auto level = [](float share) { return static_cast<Uint8>(std::lround(255 * share)); };
        Mix_SetPanning(channel, level(std::cos(angle)), level(std::sin(angle)));
        setVolume(channel, volume);

        Mix_Chunk& chunk = _chunks.at(static_cast<std::size_t>(channel));
        chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(sound.samples.data()));
        chunk.alen = static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t));
        // Full, so that the channel's volume alone sets the loudness.
        chunk.volume = MIX_MAX_VOLUME;
        Mix_PlayChannel(channel, &chunk, 0);
    }

    void setVolume(int channel, float volume) override { Mix_Volume(channel, mixerVolume(volume)); }
    void setPaused(int channel, bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
    void stop(int channel) override { Mix_HaltChannel(channel); }
    // A paused channel still counts as busy.
    bool isBusy(int channel) override { return Mix_Playing(channel) != 0; }

    bool playMusic(const std::filesystem::path& file) override {
        constexpr int kForEver = -1;
        // The old music is freed, and so halted, even if the new file fails to load.
        _music.reset(Mix_LoadMUS(file.c_str()));
        return _music && Mix_PlayMusic(_music.get(), kForEver) == 0;
    }

    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void stopMusic() override { _music.reset(); }

private:
    std::array<Mix_Chunk, kChannels> _chunks{};
    Handle<Mix_Music, Mix_FreeMusic> _music;
};

class Silence final : public AudioDevice {
public:
    void play(int, const std::string&, const Sound&, float, float) override {}
    void setVolume(int, float) override {}
    void setPaused(int, bool) override {}
    void stop(int) override {}
    bool isBusy(int) override { return false; }
    // Reports success, so silence does not look like a file that failed to play.
    bool playMusic(const std::filesystem::path&) override { return true; }
    void setMusicVolume(float) override {}
    void setMusicPaused(bool) override {}
    void stopMusic() override {}
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlMixer() {
    // No change of format is allowed: the pan is only right on exactly two channels.
    constexpr int kAllowedChanges = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudioDevice(Sound::kRate, AUDIO_S16SYS, Sound::kChannels,
                                                                      kBufferFrames, nullptr, kAllowedChanges) == 0) {
        return std::make_unique<SdlMixer>();
    }
    logWarning("no sound device, so the game runs silent: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<Silence>();
}

}  // namespace nightlanterns
