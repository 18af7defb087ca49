#pragma once

#include "Classes/common/Style.h"
#include "Classes/rules/Weapons.h"
#include "engine/scene/ProgressBar.h"

namespace nightlanterns {

// The heads-up display: kills, the two bars, and the pause and weapon buttons. Its nodes lie at
// several depths and so belong to the screen; it is good until the screen removes them.
class Hud {
public:
    Hud(Node& screen, const Weapon& weapon, Button::Handler onPause, Button::Handler onWeapon);

    void setVisible(bool visible);
    void showKills(int kills) { _killLabel->setText(std::to_string(kills)); }
    void showHealth(int health) { _healthBar->setPercentage(static_cast<float>(health)); }
    void showStamina(float stamina) { _staminaBar->setPercentage(stamina); }
    // While the button is disabled it shows the weapon that the game began with.
    void showWeapon(const Weapon& weapon);
    void setWeaponButtonEnabled(bool enabled) { _weaponButton->setEnabled(enabled); }

private:
    std::vector<Node*> _nodes;
    Label* _killLabel;
    Button* _weaponButton;
    ProgressBar* _staminaBar;
    ProgressBar* _healthBar;
};

}  // namespace nightlanterns
