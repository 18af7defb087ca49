#pragma once

#include "Classes/common/Style.h"

namespace nightlanterns {

// What the random-box and enchant dialogs share. Both store their outcome at the tap, so that
// leaving loses nothing, and only reveal it after an animation.
class ShopDialog : public Node {
public:
    // The handler of a button that is only there to keep touches from what lies behind it.
    static void idleButton() {}

protected:
    void addBoard() { add<Sprite>({.at = kCentre}, "weapon_buy_board2.png"); }

    // Plays `frames` in the middle of the dialog and then reveals, under a flash of light.
    void buildSuspense(Seconds fadeInTime, const std::vector<std::string>& frames, int z, Seconds flashFade,
                       std::function<void()> reveal) {
        constexpr Seconds kFrameTime = 0.1;
        add<Sprite>({.at = kCentre, .z = z}, kPlaceholder)
            .run(sequence(fadeIn(fadeInTime), animate(Animation::of(kFrameTime, frames)), call(std::move(reveal)),
                          removeSelf()));
        add<Sprite>({.at = kCentre, .z = z + 1}, kPlaceholder)
            .run(sequence(wait(fadeInTime + kFrameTime * static_cast<double>(frames.size())),
                          animate(Animation::of(kFrameTime, {"enchant_light1.png"})), fadeOut(flashFade),
                          removeSelf()));
    }
};

}  // namespace nightlanterns
