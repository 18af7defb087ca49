#pragma once

#include "Classes/common/Style.h"
#include "Classes/rules/Weapons.h"

namespace nightlanterns {

// One cell of the weapons list: a weapon or, with none given, the random box.
class ShopCell final : public Node {
public:
    static constexpr Size kSize{206, 396};

    struct Stock {
        int count = 0;
        int enchantLevel = 0;
        bool equipped = false;
    };

    // The box has no enchant button.
    ShopCell(const Weapon* weapon, Button::Handler onBuy, Button::Handler onEnchant);

    void show(const Stock& stock);

private:
    const Weapon* _weapon;
    Sprite& _picture;
    Sprite& _badge;
    Label* _count;
};

}  // namespace nightlanterns
