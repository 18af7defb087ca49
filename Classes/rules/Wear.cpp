/*
 * Works out what one touch costs the weapon in hand, and which weapon follows when a unit breaks.
 */
#include "Classes/rules/Wear.h"

#include "Classes/rules/Settings.h"

namespace nightlanterns {

WearNews wearWeapon(SettingsStore& store, const Weapon& weapon, bool hasStamina) {
    const bool isDagger = weapon.id == kDagger.id;
    WearNews news = WearNews::None;
    const bool stored = store.transaction([&] {
        const int units = store.get(weapon.units());
        if (isDagger && units <= 0) {
            news = WearNews::NoWeapon;
            return store.set(kWeaponNum, kDagger.id);
        }
        if (units <= 0 || !hasStamina) return true;

        // The break comes on the touch after the points reach 0: a unit with 3 points lasts four
        // touches, three counting down and the fourth breaking it.
        const int points = store.get(weapon.pointsLeft());
        if (points > 0) return store.set(weapon.pointsLeft(), points - 1);

        // The last Dagger goes quietly; the next touch tells the player.
        if (!isDagger || units > 1) news = WearNews::Broke;
        // The count must drop before the fallback reads it: with 2 units the same weapon stays in
        // hand, while a last unit no longer counts as owned.
        return store.set(weapon.units(), units - 1) && store.set(weapon.pointsLeft(), weapon.durability) &&
               store.set(kWeaponNum, weaponFallback(store, weapon).id);
    });
    // If the transaction fails, news set inside it is dropped.
    return stored ? news : WearNews::None;
}

const Weapon& weaponFallback(SettingsStore& store, const Weapon& broken) {
    const Weapon* best = &kDagger;
    for (const Weapon& weapon : kWeapons) {
        // The last match wins, so this relies on kWeapons running from worst to best.
        if (weapon.id <= broken.id && store.get(weapon.units()) > 0) best = &weapon;
    }
    return *best;
}

}  // namespace nightlanterns
