/*
 * Builds the file names of a weapon's pictures and sounds, and reads weapon data from the store in
 * a form that other rules can rely on. Names are put together from the weapon's key or number, so
 * they must match the resource files exactly.
 */
#include "Classes/rules/Weapons.h"

#include <algorithm>

namespace nightlanterns {
namespace {

std::string soundOf(const Weapon& weapon, const std::string& what) {
    return "Sounds/weapon/weapon" + std::to_string(weapon.id) + "_" + what + ".ogg";
}

}  // namespace

// The dagger with "select" at level 7 gives dagger_select2.png.
std::string Weapon::shopPicture(std::string_view state, int enchantLevel) const {
    return std::string(key) + "_" + std::string(state) + std::to_string(pictureSet(enchantLevel)) + ".png";
}

std::string Weapon::dialogPicture(std::string_view state, int enchantLevel) const {
    return "pop_" + shopPicture(state, enchantLevel);
}

std::string Weapon::selectSound() const { return soundOf(*this, "select"); }

std::string Weapon::brokenSound() const { return soundOf(*this, "broken"); }

// The index counts from 0 and the file names from 1.
std::string Weapon::swingSound(int index) const { return soundOf(*this, "swing" + std::to_string(index + 1)); }

std::string Weapon::slashSound(std::string_view extension) const {
    return "Sounds/zombie_slash/weapon" + std::to_string(id) + "_slash" + std::string(extension);
}

// The result points into `among`, so it must not outlive that storage.
const Weapon* findWeapon(WeaponId id, std::span<const Weapon> among) {
    const auto found = std::ranges::find(among, id, &Weapon::id);
    return found != among.end() ? &*found : nullptr;
}

int enchantLevel(SettingsStore& store, const Weapon& weapon) {
    return std::clamp(store.get(weapon.level()), 0, kMaxEnchantLevel);
}

// Levels 0 to 6 give 1, levels 7 to 13 give 2 and higher ones 3. Without the upper bound, level 21
// would already give 4.
int pictureSet(int enchantLevel) {
    constexpr int kLevelsPerSet = 7;
    return std::clamp(enchantLevel / kLevelsPerSet + 1, 1, 3);
}

bool ownsAnyUnit(SettingsStore& store, std::span<const Weapon> among) {
    return std::ranges::any_of(among, [&](const Weapon& weapon) { return store.get(weapon.units()) > 0; });
}

}  // namespace nightlanterns
