/*
 * Lays out one shop cell with its fixed picture and buttons, and redraws the changing parts from a
 * stock snapshot. The caller must call show once before the cell is complete, and again after each
 * change of stock.
 */
#include "Classes/shop/ShopCell.h"

#include "Classes/shop/ShopDialog.h"

namespace nightlanterns {
namespace {

constexpr Vec2 kBadgePosition{170, 300};

}  // namespace

// A null weapon makes this the random box, and onEnchant is then unused.
ShopCell::ShopCell(const Weapon* weapon, Button::Handler onBuy, Button::Handler onEnchant)
    : _weapon(weapon), _picture(add<Sprite>({.at = {110, 230}})), _badge(add<Sprite>({.at = kBadgePosition})) {
    add<Sprite>({.at = {110, 355}}, weapon != nullptr ? std::string(weapon->key) + ".png" : "random_box.png");
    add<Button>({.at = {110, 90}, .z = 1}, buttonPair("buy"), std::move(onBuy));
    if (weapon != nullptr) add<Button>({.at = {110, 20}, .z = 1}, buttonPair("enchant"), std::move(onEnchant));
    // A near miss of the two buttons must not equip a weapon or spend a box.
    add<Button>({.at = {110, 55}}, ButtonPictures{"fake_button.png"}, ShopDialog::idleButton);
    _count = &add<Label>({.at = kBadgePosition}, "", TextStyle{"Helvetica", 30, {41, 189, 39}});
}

// For the box only the count matters.
void ShopCell::show(const Stock& stock) {
    const bool isBox = _weapon == nullptr;
    _picture.setPicture(isBox ? "random_box_select.png"
                              : _weapon->shopPicture(stock.equipped ? "select" : "non", stock.enchantLevel));
    // The badge follows equipped, not the count: an unequipped weapon with 5 units gets the second
    // picture and still reads 5.
    _badge.setPicture(isBox || stock.equipped ? "weapon_amount.png" : "weapon_amount_zero.png");
    _count->setText(std::to_string(stock.count));
}

}  // namespace nightlanterns
