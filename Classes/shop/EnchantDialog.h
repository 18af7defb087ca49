#pragma once

#include "Classes/rules/Weapons.h"
#include "Classes/shop/ShopDialog.h"

namespace nightlanterns {

inline constexpr std::string_view kEnchantSound = "Sounds/enchant_sound.mp3";

// Enchants one weapon, attempt after attempt, until it is closed. Reaching a new set of pictures is
// celebrated for 5 s.
class EnchantDialog final : public ShopDialog {
public:
    // Cancelling and lacking the coins may destroy the dialog.
    struct Listener {
        std::function<void(int levelBefore)> onPaid;
        std::function<void()> onRevealed;
        std::function<void()> onNotEnoughCoins;
        std::function<void()> onCancel;
    };

    EnchantDialog(const Weapon& weapon, Listener listener);

private:
    void confirm();
    void weaponEnchant(int levelBefore);
    void showLevel(int level);
    void setContentsVisible(bool visible);
    void showWeaponImage(int level);
    void hideWeaponImage();

    const Weapon& _weapon;
    Listener _listener;
    Sprite* enchantPicture;
    Label* levelLabel;
    Label* bonusLabel;
    Label* infoLabel;
    Label* resultLabel;
    Button* confirmButton;
    Button* cancelButton;
};

}  // namespace nightlanterns
