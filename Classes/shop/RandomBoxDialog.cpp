/*
 * Plays the opening of a random box as soon as it is constructed, then shows the prize and the
 * done button. The prize is handed in already chosen, so the animation decides nothing.
 */
#include "Classes/shop/RandomBoxDialog.h"

namespace nightlanterns {
namespace {

std::vector<std::string> boxFrames() {
    constexpr int kShakes = 19;
    constexpr int kOpenFrames = 3;
    // All 22 frames start as the open box and the first 19 are overwritten with alternating
    // shakes. That makes 2.2 s, plus 0.2 s of fading in.
    std::vector<std::string> frames(kShakes + kOpenFrames, "random_box_open.png");
    for (int i = 0; i < kShakes; ++i) frames[i] = i % 2 == 0 ? "random_box_shake.png" : "random_box_shake2.png";
    return frames;
}

}  // namespace

RandomBoxDialog::RandomBoxDialog(const Weapon& prize, std::function<void()> onRevealed, Button::Handler onDone)
    : _prize(prize),
      _onRevealed(std::move(onRevealed)),
      doneButton(&add<Button>({.at = kWindow.at(0.5, 0.25), .z = 2}, buttonPair("done"), std::move(onDone))) {
    audio().playEffect("Sounds/random_box_open2.mp3");
    addBoard();
    doneButton->setVisible(false);
    buildSuspense(0.2, boxFrames(), 3, 1.5, [this] { randomBoxClose(); });
}

void RandomBoxDialog::randomBoxClose() {
    doneButton->setVisible(true);
    add<Label>({.at = kWindow.at(0.5, 0.37), .z = 3}, _prize.name, labelStyle(40));
    add<Sprite>({.at = kWindow.at(0.5, 0.6), .z = 3}, _prize.shopPicture("select", 0));
    // Called last, when the prize and the done button are already in place.
    _onRevealed();
}

}  // namespace nightlanterns
