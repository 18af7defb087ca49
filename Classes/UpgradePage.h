#pragma once

#include "Classes/ShopPage.h"
#include "Classes/rules/Shop.h"
#include "engine/scene/ProgressBar.h"

namespace nightlanterns {

// A shop page that sells the levels of one upgrade, and shows the level as a bar with a marker.
class UpgradePage : public ShopPage {
public:
    struct Offer {
        Tab tab;
        Upgrade upgrade;
        int upgradeNum;
        std::string_view name;       // in its texts
        std::string_view priceWord;  // likewise
        std::string_view key;        // in the names of its pictures
        std::string_view icon;
        FillFrom fillFrom;
    };

    explicit UpgradePage(const Offer& offer);

private:
    void upgrade();
    void completeUpgrade();
    void showLevel();

    Offer _offer;
    ProgressBar* _levelBar;
    Sprite* _marker;
    Label* _percentLabel;
};

}  // namespace nightlanterns
