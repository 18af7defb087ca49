#pragma once

#include "Classes/rules/Weapons.h"

namespace nightlanterns {

// What the player is to be told after a touch has worn the weapon in hand.
enum class WearNews {
    None,
    Broke,    // `weapon_num` now names the weapon to go on with
    NoWeapon  // the Dagger is in hand and none is owned
};

// Takes one point from the unit in use, or breaks it if it has none left, in one transaction.
// Without stamina nothing wears.
WearNews wearWeapon(SettingsStore& store, const Weapon& weapon, bool hasStamina);

// The best owned weapon that is no better than the broken one; otherwise the Dagger, owned or not.
const Weapon& weaponFallback(SettingsStore& store, const Weapon& broken);

}  // namespace nightlanterns
