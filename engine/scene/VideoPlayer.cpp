#include "engine/scene/VideoPlayer.h"

#include <utility>

#include "engine/Engine.h"

namespace nightlanterns {
namespace {

// How long the decoder may deliver nothing. A video that is merely long never comes near it.
constexpr Seconds kStallTime = 3;
// A picture that is to stand for longer than this has a damaged time.
constexpr Seconds kLongestStill = 10;

}  // namespace

VideoPlayer::VideoPlayer(std::string_view video, Size size, std::function<void(VideoEvent)> listener)
    : _name(video), _listener(std::move(listener)) {
    Engine& engine = Engine::current();
    _stream = engine.resources().open(video, [&](const auto& file) { return engine.decoder().video(file); });
    setSize(size);
    everyFrame([this](Seconds elapsed) { advance(elapsed); });
}

VideoPlayer::~VideoPlayer() { audio().stopEffect(_sound); }

void VideoPlayer::advance(Seconds elapsed) {
    if (!_stream) return finish(VideoEvent::Stopped);
    // The pictures wait for the sound, so that the two start together.
    if (_sound == EffectId::None && _stream->hasSound()) _sound = audio().playEffect(_name);
    if (audio().stateOf(_sound) == EffectState::Decoding) return;
    if (_started) _time += elapsed;

    // Frames that are already late are dropped, to keep up with the sound.
    std::optional<VideoStream::Frame> due;
    if (!_nextFrame) _nextFrame = _stream->nextFrame();
    while (_nextFrame && _nextFrame->time <= _time) due = std::exchange(_nextFrame, _stream->nextFrame());

    _starvedFor = due || _nextFrame ? 0 : _starvedFor + elapsed;
    if (due) {
        _picture = Engine::current().canvas().upload(_name, due->image);
        if (!std::exchange(_started, true)) _listener(VideoEvent::Playing);
    } else if (const std::optional<VideoEvent> event = closingEvent()) {
        finish(*event);
    }
}

std::optional<VideoEvent> VideoPlayer::closingEvent() const {
    const VideoStream::State state = _nextFrame ? VideoStream::State::Decoding : _stream->state();
    if (state == VideoStream::State::Failed || (_nextFrame && _nextFrame->time > _time + kLongestStill)) {
        Engine::current().resources().reportMissing(_name);
        return VideoEvent::Stopped;
    }
    if (state == VideoStream::State::Decoding && _starvedFor >= kStallTime) return VideoEvent::Stopped;
    if (state == VideoStream::State::Finished && audio().stateOf(_sound) == EffectState::Over) {
        return VideoEvent::Completed;
    }
    return std::nullopt;
}

void VideoPlayer::finish(VideoEvent event) {
    if (std::exchange(_finished, true)) return;
    _stream.reset();
    audio().stopEffect(_sound);
    _listener(event);
}

void VideoPlayer::draw(Canvas& canvas, const Transform& transform) const {
    if (_picture) canvas.drawRect(_picture.get(), transform, {{}, size()}, color());
}

}  // namespace nightlanterns
