#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Loader.h"
#include "engine/storage/Resources.h"

namespace nightlanterns {

// One playing of an effect. Ids are never used again, so a stale one touches nothing.
enum class EffectId : std::uint64_t { None };

enum class EffectState { Decoding, Playing, Over };  // a paused effect counts as playing

struct EffectOptions {
    float pan = 0;  // -1 is left, 1 is right
    float gain = 1;
};

// Who holds effects paused. An effect goes on only when neither does.
enum class PausedBy { Game, Host };

// Music and sound effects. Effects are decoded on the loader, so no call waits for one.
// Safe from any thread.
class AudioPlayer {
public:
    AudioPlayer(Resources& resources, Decoder& decoder, AudioDevice& device, std::unique_ptr<Loader> loader);
    ~AudioPlayer();

    void preloadEffect(std::string_view name);
    // An effect that is not decoded yet sounds as soon as it is.
    EffectId playEffect(std::string_view name, EffectOptions options = {});
    EffectState stateOf(EffectId id);
    void stopEffect(EffectId id);
    void stopAllEffects();
    // Also applies to the effects that are playing.
    void setEffectsVolume(float volume);

    // Pauses the effects playing now; one started afterwards sounds.
    void pauseAllEffects(PausedBy who);
    void resumeAllEffects(PausedBy who);
    void discardPausedEffects(PausedBy who);

    // Loops the track. Asking for the one that is playing lets it play on.
    void playMusic(std::string_view name);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

private:
    struct Clip {
        std::string name;
        bool decoded = false;
        std::optional<Sound> sound{};
    };

    struct Voice {
        int channel = 0;
        EffectId id = EffectId::None;
        const Clip* clip = nullptr;
        EffectOptions options{};
        std::bitset<2> pausedBy{};
        bool started = false;
    };

    const Clip& load(std::string_view name);
    Voice& spareVoice();
    bool isSilent(const Voice& voice);
    void startIfReady(Voice& voice);
    void setPaused(PausedBy who, bool paused);
    void stop(Voice& voice);
    float volumeOf(const Voice& voice) const;

    Resources& _resources;
    Decoder& _decoder;
    AudioDevice& _device;

    std::mutex _mutex;
    std::map<std::string, Clip, std::less<>> _clips;
    std::array<Voice, AudioDevice::kChannels> _voices;
    std::uint64_t _effectsPlayed = 0;
    float _effectsVolume = 1;
    std::string _music;
    std::unique_ptr<Loader> _loader;
};

}  // namespace nightlanterns
