#pragma once

#include <optional>

#include "engine/scene/Scene.h"

namespace nightlanterns {

enum class TransitionKind {
    Fade,      // through black
    TiledFade  // through black tiles that spread towards the bottom-left corner
};

struct Transition {
    TransitionKind kind = TransitionKind::Fade;
    Seconds duration = 0;
    ScenePtr scene;
};

// The stack of scenes, of which the top one runs. Changes wait for the next frame, so a scene may
// ask to be popped from inside its own handler.
//
// A request names a node of the scene that makes it. One from a scene that is already leaving is
// ignored, and one from the arriving scene waits for the end of the fade.
class SceneManager {
public:
    // `onSettled` runs when a change above the first scene is complete and the scenes that it removed are gone.
    SceneManager(Size designSize, std::function<void()> onSettled);

    // Puts the first scene, level 1, on the stack.
    void start(ScenePtr scene);
    // The new scene is entered as the fade starts, the old one left as it ends.
    void push(const Node& from, Transition transition);
    void replace(const Node& from, ScenePtr scene);
    // These two never take the first scene.
    void pop(const Node& from);
    void popToLevel(const Node& from, std::size_t level);

    // Null before the first frame.
    Scene* running() const { return _stack.empty() ? nullptr : _stack.back().get(); }
    std::size_t level() const { return _stack.size(); }
    // From a request to the end of its fade.
    bool isChanging() const { return _request || _fade; }

    // A pause stops every timer and action, and neither drawing nor input.
    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }

    void applyRequest();
    void advance(Seconds elapsed);
    void draw(Canvas& canvas) const;
    void enterBackground();
    // Leaves and destroys every scene, at the end of the game.
    void clear();

private:
    struct Request {
        std::size_t scenesKept;
        Transition transition;
        bool fades = false;
    };

    struct Fade {
        TransitionKind kind;
        Seconds duration;
        ScenePtr leaving;
        Seconds elapsed = 0;
    };

    void request(const Node& from, Request change);
    void runTasks(Seconds elapsed);
    void endFadeIfDue();

    Size _designSize;
    std::function<void()> _onSettled;
    std::vector<ScenePtr> _stack;
    std::optional<Request> _request;
    std::optional<Fade> _fade;
    bool _paused = false;
    std::vector<Node::DueTask> _due;  // a member only to keep its storage
};

}  // namespace nightlanterns
