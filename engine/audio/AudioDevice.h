#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/Decoder.h"

namespace nightlanterns {

// A mixer with numbered effect channels and one music track. Volumes run from 0 to 1. It is called
// from several threads, but by one at a time.
class AudioDevice {
public:
    static constexpr int kChannels = 32;

    virtual ~AudioDevice() = default;

    // Replaces whatever the channel plays. The pan, from -1 (left) to 1 (right), and the volume hold
    // from the first sample. The sound must last until the channel is stopped.
    virtual void play(int channel, const std::string& name, const Sound& sound, float pan, float volume) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void stop(int channel) = 0;
    // A paused channel is busy too.
    virtual bool isBusy(int channel) = 0;

    // Loops the file; false if it cannot be read.
    virtual bool playMusic(const std::filesystem::path& file) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;
};

}  // namespace nightlanterns
