#pragma once

#include "Classes/ShopPage.h"
#include "Classes/shop/ShopCell.h"
#include "engine/ui/TableView.h"

namespace nightlanterns {

// The shop's first page: a scrolling list of the random box, in cell 0, and the weapons, each in the
// cell of its number. A tap on a cell opens a box or equips the weapon.
class WeaponsScene final : public Screen<WeaponsScene, ShopPage>, private TableView::Source {
public:
    WeaponsScene();

private:
    // An outcome that is already stored but still being played out. Until then the list shows that
    // weapon as it was.
    struct Unrevealed {
        const Weapon* weapon;
        int extraUnits;
        int enchantLevel;
    };

    int cellCount() const override { return 1 + kWeapons.size(); }
    Size cellSize() const override { return ShopCell::kSize; }
    std::shared_ptr<Node> cellAt(int index, std::shared_ptr<Node> reusable) override;
    void cellTouched(int index) override;
    ShopCell::Stock shownStock(const Weapon* weapon) const;

    void buy_weapon(int index);
    void completePurchase(const Weapon* weapon);
    void equip(const Weapon& weapon);

    void setWeaponChangeView() { weaponChangeView = &add<Node>({.z = 10}); }
    void setWeaponDialog();
    void setWeaponEnchantDialog(const Weapon& weapon);
    void reveal();
    void menuClick();
    void closeDialog();
    void reloadAtSavedOffset();

    TableView* weaponTable;
    float savedOffset = 0;
    Node* weaponChangeView = nullptr;
    bool dialogOpen = false;
    std::optional<Unrevealed> _unrevealed;
};

}  // namespace nightlanterns
