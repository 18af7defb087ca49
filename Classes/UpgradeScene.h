/*
 * Supplies the shared upgrade page with one fixed Offer, so the behaviour stays in UpgradePage and
 * only the tab, upgrade, texts and picture names are chosen here.
 */
#pragma once

#include "Classes/UpgradePage.h"

namespace nightlanterns {

// The shop's health page.
class UpgradeScene final : public Screen<UpgradeScene, UpgradePage> {
public:
    UpgradeScene()
        : Screen(Offer{.tab = Tab::Health,
                       .upgrade = kHealthUpgrade,
                       .upgradeNum = 2,
                       .name = "Health",
                       .priceWord = "Price",
                       .key = "health",
                       .icon = "health_skull.png",
                       .fillFrom = FillFrom::Left}) {}
};

}  // namespace nightlanterns
