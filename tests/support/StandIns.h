#pragma once

#include <deque>
#include <limits>

#include "engine/Engine.h"
#include "engine/device/FileDecoder.h"

// The devices that the harness runs an engine on. Each records what a player would get from it.
namespace nightlanterns {

inline constexpr Seconds kNever = std::numeric_limits<Seconds>::infinity();

// A picture, or a line of text, as it lies on the screen.
struct Drawn {
    std::string name;  // empty for a plain fill
    Rect bounds;
    Color color;

    Vec2 centre() const { return bounds.at(0.5, 0.5); }
};

class RecordingCanvas final : public Canvas {
public:
    // With `real`, that canvas holds the textures and gets whatever is drawn outside `record`.
    explicit RecordingCanvas(Canvas* real) : _real(real) {}

    // Back to front, less what is clipped away.
    std::vector<Drawn> record(const Engine& engine);

    TexturePtr upload(std::string name, const Image& image) override;
    void draw(const Texture* texture, const Quad& quad) override;
    void setClip(std::optional<Rect> area) override;

    bool passesOn = true;  // what is drawn, to the real canvas

private:
    Canvas* _real;
    std::vector<Drawn>* _recording = nullptr;
    std::optional<Rect> _clip;
};

struct Heard {
    std::string name;
    Seconds time;
    float pan;
    float volume;
};

// Every effect lasts three seconds of the harness's time.
class RecordingAudio final : public AudioDevice {
public:
    struct Channel {
        Heard effect;
        Seconds left = 0;
        bool paused = false;
    };

    void advance(Seconds elapsed);

    void play(int channel, const std::string& name, const Sound& sound, float pan, float volume) override;
    void setVolume(int channel, float volume) override { channels.at(channel).effect.volume = volume; }
    void setPaused(int channel, bool paused) override { channels.at(channel).paused = paused; }
    void stop(int channel) override { channels.at(channel) = {}; }
    bool isBusy(int channel) override { return channels.at(channel).left > 0; }

    bool playMusic(const std::filesystem::path& file) override;
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    void stopMusic() override { music.clear(); }

    Seconds now = 0;
    std::vector<Heard> history;
    std::array<Channel, kChannels> channels{};
    std::string music;
    float musicVolume = 1;
    bool musicPaused = false;
    AudioDevice* passOnTo = nullptr;  // also gets the effects that start while it is set
};

// Keeps each call as "method" or "method(argument)".
class RecordingHost final : public Host {
public:
    void call(const char* method, const std::optional<std::string>& argument) override {
        calls.push_back(argument ? method + ("(" + *argument + ")") : method);
    }

    std::vector<std::string> calls;
};

// Leaves its jobs in a queue, for the harness to run between frames.
class ManualLoader final : public Loader {
public:
    explicit ManualLoader(std::deque<Job>& queue) : _queue(queue) {}
    ~ManualLoader() override { _queue.clear(); }

    void post(Job job) override { _queue.push_back(std::move(job)); }

private:
    std::deque<Job>& _queue;
};

// Real text and real picture sizes, but no pixels, no samples, and a video that follows a script.
class QuickDecoder final : public Decoder {
public:
    struct VideoScript {
        Seconds length = 4;
        Seconds stallsAt = kNever;
        Seconds failsAt = kNever;
        Seconds frameTime = 0.04;
    };

    std::optional<Image> picture(const Path& file) override;
    std::optional<Sound> sound(const Path& file) override;
    std::unique_ptr<VideoStream> video(const Path& file) override;
    std::optional<Image> text(const Path& font, const std::string& line, int size, int outline) override {
        return _real.text(font, line, size, outline);
    }

    VideoScript videoScript;
    std::string unreadable;  // a file whose path holds this cannot be decoded
    std::vector<std::string> decoded;

private:
    bool read(const Path& file);

    FileDecoder _real;
};

}  // namespace nightlanterns
