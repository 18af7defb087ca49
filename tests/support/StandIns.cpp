/*
 * Stands in for the engine's canvas, audio device and decoder, and keeps what reaches them as
 * plain data. The canvas turns quads into Drawn entries only while record() runs. Audio moves on
 * only through advance(), and video time is the count of frames handed out, so neither waits on a
 * real clock. Requests for pictures, sounds and videos go through read(), which logs them and can
 * refuse them.
 */
#include "tests/support/StandIns.h"

#include <algorithm>

namespace nightlanterns {
namespace {

class ScriptedVideo final : public VideoStream {
public:
    explicit ScriptedVideo(QuickDecoder::VideoScript script) : _script(script) {}

    bool hasSound() const override { return true; }

    std::optional<Frame> nextFrame() override {
        // With stallsAt at 1 and the other defaults, frames end after about a second while state()
        // stays Decoding, since time stands still without new frames.
        if (time() >= std::min({_script.length, _script.stallsAt, _script.failsAt})) return std::nullopt;
        Frame frame{{16, 9}, time()};
        ++_frames;
        return frame;
    }

    State state() const override {
        if (time() >= _script.failsAt) return State::Failed;
        return time() >= _script.length ? State::Finished : State::Decoding;
    }

private:
    Seconds time() const { return _frames * _script.frameTime; }

    QuickDecoder::VideoScript _script;
    int _frames = 0;
};

}  // namespace

std::vector<Drawn> RecordingCanvas::record(const Engine& engine) {
    std::vector<Drawn> drawn;
    // Points at a local, so it must be null again before returning; draw() also takes null to mean
    // that nothing is being recorded.
    _recording = &drawn;
    engine.draw();
    _recording = nullptr;
    return drawn;
}

TexturePtr RecordingCanvas::upload(std::string name, const Image& image) {
    if (_real != nullptr) return _real->upload(std::move(name), image);
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    return texture;
}

void RecordingCanvas::draw(const Texture* texture, const Quad& quad) {
    if (_recording == nullptr) {
        if (_real != nullptr && passesOn) _real->draw(texture, quad);
        return;
    }
    const auto [left, right] = std::ranges::minmax(quad, {}, [](const Vertex& v) { return v.position.x; });
    const auto [bottom, top] = std::ranges::minmax(quad, {}, [](const Vertex& v) { return v.position.y; });
    const Vec2 origin{left.position.x, bottom.position.y};
    const Drawn drawn{texture != nullptr ? texture->name : "",
                      {origin, {right.position.x - origin.x, top.position.y - origin.y}},
                      quad[0].color};
    // The centre decides for the whole quad: with a clip from x 0 to 10, one spanning 8 to 14 has
    // its centre at 11 and is dropped.
    if (!_clip || _clip->contains(drawn.centre())) _recording->push_back(drawn);
}

void RecordingCanvas::setClip(std::optional<Rect> area) {
    _clip = area;
    if (_real != nullptr && passesOn) _real->setClip(area);
}

void RecordingAudio::advance(Seconds elapsed) {
    now += elapsed;
    for (Channel& channel : channels) {
        if (!channel.paused) channel.left -= elapsed;
    }
}

void RecordingAudio::play(int channel, const std::string& name, const Sound& sound, float pan, float volume) {
    history.push_back({name, now, pan, volume});
    // Replacing the whole channel also lifts a pause left by the previous effect.
    channels.at(channel) = {history.back(), 3};
    if (passOnTo != nullptr) passOnTo->play(channel, name, sound, pan, volume);
}

bool RecordingAudio::playMusic(const std::filesystem::path& file) {
    music = file.filename();
    return true;
}

std::optional<Image> QuickDecoder::picture(const Path& file) {
    if (!read(file)) return std::nullopt;
    // Shared by all decoders in the process, so a file's size is found once; read() comes first so
    // that repeats are still logged and can still fail.
    static std::map<Path, Image> sizes;
    if (!sizes.contains(file)) {
        const std::optional<Image> image = _real.picture(file);
        if (!image) return std::nullopt;
        sizes[file] = {image->width, image->height};
    }
    return sizes[file];
}

std::optional<Sound> QuickDecoder::sound(const Path& file) {
    return read(file) ? std::optional(Sound{}) : std::nullopt;
}

std::unique_ptr<VideoStream> QuickDecoder::video(const Path& file) {
    return read(file) ? std::make_unique<ScriptedVideo>(videoScript) : nullptr;
}

bool QuickDecoder::read(const Path& file) {
    decoded.push_back(file);
    // An empty string is found in every path, so it needs its own test to mean that nothing is
    // refused.
    return unreadable.empty() || file.string().find(unreadable) == std::string::npos;
}

}  // namespace nightlanterns
