#pragma once

#include <span>

#include "Classes/common/Style.h"
#include "Classes/rules/Weapons.h"

namespace nightlanterns {

// The in-play weapon picker. It takes only the touches on its own buttons.
class WeaponChangeDialog final : public Node {
public:
    enum class Layout { TwoRows, OneRow };

    // `onClose` gets the weapon to put in hand: null unless one was picked and done was pressed.
    WeaponChangeDialog(Layout layout, std::span<const Weapon> weapons, const PerWeapon<int>& enchantLevels,
                       std::function<void(const Weapon*)> onClose);

    // Every picture that the dialog may ask for.
    static std::vector<std::string> pictures(std::span<const Weapon> weapons, const PerWeapon<int>& enchantLevels);

private:
    void alignItemsInRow();
    void addBadge(const Weapon& weapon, Vec2 countPosition);
    void menuClick(const Weapon& weapon);
    void close(const Weapon* choice);
    void mark(WeaponId id);

    std::span<const Weapon> _weapons;
    PerWeapon<int> _enchantLevel;
    std::function<void(const Weapon*)> _onClose;
    PerWeapon<Button*> _dialogWeaponItem{};
    const Weapon* _picked = nullptr;
};

}  // namespace nightlanterns
