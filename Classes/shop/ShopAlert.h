#pragma once

#include "Classes/common/Style.h"

namespace nightlanterns {

// A short notice in the middle of a shop page.
inline void showShopAlert(Node& page, std::string_view picture) {
    page.add<Sprite>({.at = kCentre, .z = 6}, picture)
        .run(sequence(fadeIn(0.1), wait(0.5), fadeOut(0.5), removeSelf()));
}

inline void showNotEnoughCoins(Node& page) { showShopAlert(page, "alert_not_enough_coins2.png"); }

}  // namespace nightlanterns
