/*
 * Describes the stamina offer to the shared upgrade page, which does the drawing and selling;
 * filling from the right also puts the icon at the bar's right end.
 */
#pragma once

#include "Classes/UpgradePage.h"

namespace nightlanterns {

// The shop's stamina page.
class StaminaUpgrade final : public Screen<StaminaUpgrade, UpgradePage> {
public:
    StaminaUpgrade()
        : Screen(Offer{.tab = Tab::Stamina,
                       .upgrade = kStaminaUpgrade,
                       .upgradeNum = 1,
                       .name = "Stamina",
                       .priceWord = "Coins",
                       .key = "stamina",
                       .icon = "stamina_heart.png",
                       .fillFrom = FillFrom::Right}) {}
};

}  // namespace nightlanterns
