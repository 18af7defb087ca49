#pragma once

#include "engine/scene/SceneManager.h"

namespace nightlanterns {

// Queues what the player does and hands it to the running scene once a frame. There is one touch at
// a time. Nothing is delivered while the scene changes, so a double tap can never act twice.
class Input {
public:
    explicit Input(SceneManager& scenes) : _scenes(scenes) {}

    void touchBegan(Vec2 point);
    // Of a touch's movements in one frame only the last is delivered.
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    void keyReleased(Key key);

    void deliver();
    // Drops what is queued and cancels the touch under way.
    void discard();

private:
    struct Event {
        enum class Kind { Began, Moved, Ended, Cancelled, KeyReleased };
        Kind kind;
        Vec2 point{};
        Key key{};
    };

    void deliver(const Event& event);
    std::shared_ptr<Node> claimer() const;
    void cancelTouch();

    SceneManager& _scenes;
    std::vector<Event> _queue;
    std::weak_ptr<Node> _claimer;
};

}  // namespace nightlanterns
