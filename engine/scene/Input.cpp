/*
 * Queues touches and keys, then passes them on in order when `deliver` is called. The start of a
 * touch is offered to the scene's tree, and the node that takes it is remembered as the claimer,
 * which gets the moves and the end. Keys go to the scene's layer instead. The claimer is held
 * weakly, so a touch does not keep a removed node alive.
 */
#include "engine/scene/Input.h"

#include <algorithm>

namespace nightlanterns {

void Input::touchBegan(Vec2 point) { _queue.push_back({Event::Kind::Began, point}); }

void Input::touchMoved(Vec2 point) {
    // Looks past key releases, so a key between two moves does not keep them from merging. The
    // merged move keeps its earlier place, ahead of that key.
    const auto lastTouch = std::find_if(_queue.rbegin(), _queue.rend(),
                                        [](const Event& event) { return event.kind != Event::Kind::KeyReleased; });
    if (lastTouch != _queue.rend() && lastTouch->kind == Event::Kind::Moved) {
        lastTouch->point = point;
    } else {
        _queue.push_back({Event::Kind::Moved, point});
    }
}

void Input::touchEnded(Vec2 point) { _queue.push_back({Event::Kind::Ended, point}); }

void Input::touchCancelled() { _queue.push_back({Event::Kind::Cancelled}); }

void Input::keyReleased(Key key) { _queue.push_back({.kind = Event::Kind::KeyReleased, .key = key}); }

void Input::deliver() {
    for (const Event& event : _queue) {
        // Tested before each event, since the handler of the last one may have asked for a change.
        // What remains is then dropped by the clear below, not kept for the next scene.
        if (_scenes.isChanging() || _scenes.running() == nullptr) break;
        deliver(event);
    }
    _queue.clear();
}

void Input::discard() {
    _queue.clear();
    cancelTouch();
}

void Input::deliver(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Began:
            // A start without an end before it closes the old touch first, so its claimer is not
            // left waiting.
            cancelTouch();
            _claimer = _scenes.running()->offerTouch(event.point);
            break;
        case Event::Kind::Moved:
            if (const auto node = claimer()) node->onTouchMoved(event.point);
            break;
        case Event::Kind::Ended:
            if (const auto node = claimer()) node->onTouchEnded(event.point);
            _claimer.reset();
            break;
        case Event::Kind::Cancelled: cancelTouch(); break;
        case Event::Kind::KeyReleased: _scenes.running()->layer().onKeyReleased(event.key); break;
    }
}

// A node that has been taken out of the scene has lost its touch.
std::shared_ptr<Node> Input::claimer() const {
    std::shared_ptr<Node> node = _claimer.lock();
    return node && &node->root() == _scenes.running() ? node : nullptr;
}

void Input::cancelTouch() {
    if (const auto node = claimer()) node->onTouchCancelled();
    _claimer.reset();
}

}  // namespace nightlanterns
