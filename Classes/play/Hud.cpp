/*
 * Adds the kill counter, bars and buttons straight to the screen and keeps raw pointers to them,
 * through which the show methods update them and setVisible() switches them together. The screen
 * owns the nodes, so the pointers must not be used after it removes them.
 */
#include "Classes/play/Hud.h"

namespace nightlanterns {
namespace {

// Hanging from the top edge, `drop` below it.
constexpr Placement fromTop(double x, float drop, int z = 0) {
    // The anchor is the middle of the node's top edge, so a drop of 33 puts that edge at 720 - 33
    // = 687.
    return {.at = kWindow.at(x, 1) - Vec2{0, drop}, .z = z, .anchor = {0.5f, 1}};
}

}  // namespace

Hud::Hud(Node& screen, const Weapon& weapon, Button::Handler onPause, Button::Handler onWeapon) {
    const auto keep = [this](auto& node) {
        _nodes.push_back(&node);
        return &node;
    };
    keep(screen.add<Label>(fromTop(0.5, 5), "KILLS:", labelStyle(24, kRed)));
    _killLabel = keep(screen.add<Label>(fromTop(0.5, 33), "0", labelStyle(24)));

    const std::string picture(weapon.buttonPicture);
    keep(screen.add<Button>({.at = kWindow.at(0.43, 0.95), .z = 2}, buttonPair("pause"), std::move(onPause)));
    _weaponButton = keep(screen.add<Button>({.at = kWindow.at(0.57, 0.95), .z = 2},
                                            ButtonPictures{picture, picture, picture}, std::move(onWeapon)));

    // At depth 2 the bar lies over its background, which is at 0 although added later. The icon is
    // the bar's child and so needs no entry in _nodes.
    _staminaBar = keep(screen.add<ProgressBar>(fromTop(0.19, 15, 2), "stamina_bar.png", FillFrom::Right));
    _staminaBar->add<Sprite>({.at = _staminaBar->size().at(1, 1) + Vec2{10, -18}}, "stamina.png");
    keep(screen.add<Sprite>(fromTop(0.19, 15), "stamina_bar_bg1.png"));

    _healthBar = keep(screen.add<ProgressBar>(fromTop(0.81, 15, 2), "health_bar.png", FillFrom::Left));
    _healthBar->add<Sprite>({.at = _healthBar->size().at(0, 1) + Vec2{-10, -18}}, "health.png");
    keep(screen.add<Sprite>(fromTop(0.81, 15), "health_bar_bg.png"));
}

void Hud::setVisible(bool visible) {
    for (Node* node : _nodes) node->setVisible(visible);
}

void Hud::showWeapon(const Weapon& weapon) {
    _weaponButton->setNormalPicture(weapon.buttonPicture);
    _weaponButton->setPressedPicture(weapon.buttonPicture);
}

}  // namespace nightlanterns
