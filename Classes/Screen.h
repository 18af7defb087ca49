#pragma once

#include "Classes/common/Style.h"

namespace nightlanterns {

// The main menu's place on the scene stack, above the intro.
inline constexpr std::size_t MainMenuLevel = 2;

// Gives the screen `Self` its factories. A screen builds itself in its constructor, and so has done
// whatever that involves before its scene is pushed.
template <class Self, class Base = Layer>
class Screen : public Base {
public:
    using Base::Base;

    static std::shared_ptr<Self> create() { return std::make_shared<Self>(); }
    static ScenePtr createScene() { return std::make_shared<Scene>(create()); }
};

inline Transition createTransition(TransitionKind kind, Seconds seconds, ScenePtr scene) {
    return {kind, seconds, std::move(scene)};
}

inline void pushWithFade(const Node& from, ScenePtr scene, Seconds seconds = 1.0) {
    scenes().push(from, createTransition(TransitionKind::Fade, seconds, std::move(scene)));
}

inline void addBackground(Node& screen, std::string_view picture) {
    screen.add<Sprite>({.at = kCentre, .z = 1}, picture);
}

// In the top-left corner; `height` is a fraction of the window's.
inline void addBackButton(Node& screen, double height, Button::Handler onTap) {
    screen.add<Button>({.at = kWindow.at(0.05, height), .z = 2}, buttonPair("back"), std::move(onTap));
}

inline void menuCloseCallback() { Engine::current().end(); }

// In the bottom-right corner. It ends the game.
inline void addCloseButton(Node& screen, int z) {
    screen.add<Button>({.at = kWindow.at(1, 0), .z = z, .anchor = {1, 0}},
                       ButtonPictures{"CloseNormal.png", "CloseSelected.png"}, menuCloseCallback);
}

}  // namespace nightlanterns
