#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Node.h"

namespace nightlanterns {

enum class VideoEvent {
    Playing,  // the first picture is up
    Paused,   // the application went to the background; the video does not go on afterwards
    Stopped,  // the video is missing, cannot be decoded or has stalled
    Completed,
};

// Plays one video with its sound, stretched to the node's size, from the first frame in which it is
// in the running scene. Exactly one of the three closing events is reported.
class VideoPlayer final : public Node {
public:
    VideoPlayer(std::string_view video, Size size, std::function<void(VideoEvent)> listener);
    ~VideoPlayer() override;

private:
    void advance(Seconds elapsed);
    std::optional<VideoEvent> closingEvent() const;
    void finish(VideoEvent event);
    void draw(Canvas& canvas, const Transform& transform) const override;
    void onEnterBackground() override { finish(VideoEvent::Paused); }

    std::string _name;
    std::function<void(VideoEvent)> _listener;
    std::unique_ptr<VideoStream> _stream;
    std::optional<VideoStream::Frame> _nextFrame;
    TexturePtr _picture;
    EffectId _sound = EffectId::None;
    Seconds _time = 0;
    Seconds _starvedFor = 0;
    bool _started = false;
    bool _finished = false;
};

}  // namespace nightlanterns
