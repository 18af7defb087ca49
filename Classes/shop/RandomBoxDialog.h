#pragma once

#include "Classes/rules/Weapons.h"
#include "Classes/shop/ShopDialog.h"

namespace nightlanterns {

// Shakes a box open for 2.4 s and shows the prize, which the player already owns. It takes only the
// touches on its done button.
class RandomBoxDialog final : public ShopDialog {
public:
    RandomBoxDialog(const Weapon& prize, std::function<void()> onRevealed, Button::Handler onDone);

private:
    void randomBoxClose();

    const Weapon& _prize;
    std::function<void()> _onRevealed;
    Button* doneButton;
};

}  // namespace nightlanterns
