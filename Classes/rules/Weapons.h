#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/storage/SettingsStore.h"

namespace nightlanterns {

using WeaponId = int;

inline constexpr int kMaxEnchantLevel = 25;
inline constexpr int kSwingClips = 3;

struct Weapon {
    WeaponId id;
    std::string_view name;
    int reachBase, reachStep, durability, price;
    std::string_view key;  // in the names of most of its pictures
    std::string_view buttonPicture, brokenPicture, trailPicture;
    std::string_view unitsKey, durabilityKey, levelKey;

    constexpr Setting<int> units() const { return {unitsKey}; }
    // The points left on the unit in use.
    constexpr Setting<int> pointsLeft() const { return {durabilityKey, durability}; }
    constexpr Setting<int> level() const { return {levelKey}; }

    // The longest swipe that still slashes.
    constexpr int reach(int enchantLevel) const { return reachBase + reachStep * enchantLevel; }

    // `state` is "non", "select" and, in the in-play dialog only, "disabled" or "current".
    std::string shopPicture(std::string_view state, int enchantLevel) const;
    std::string dialogPicture(std::string_view state, int enchantLevel) const;

    std::string selectSound() const;
    std::string brokenSound() const;
    std::string swingSound(int index) const;
    std::string slashSound(std::string_view extension = ".ogg") const;
};

// clang-format off
inline constexpr std::array<Weapon, 7> kWeapons{{
    {1, "Dagger",         300, 30,  50,   300, "dagger",
        "choose_dagger.png",         "alert_broken_dagger.png",         "line.png",
        "weapon1_purchase_count", "weapon1_durability", "weapon1_level"},
    {2, "Titan Claw",     350, 35,  60,  1500, "titan_claw",
        "choose_titan_claw.png",     "alert_broken_titan_claw.png",     "w1.png",
        "weapon2_purchase_count", "weapon2_durability", "weapon2_level"},
    {3, "Dragon Claw",    400, 40,  70,  3000, "dragon_claw",
        "choose_dragon_claw.png",    "alert_broken_dragon_claw.png",    "w2.png",
        "weapon3_purchase_count", "weapon3_durability", "weapon3_level"},
    {4, "Ghost Blade",    450, 45,  80,  5000, "ghost_blade",
        "choose_ghost_blade.png",    "alert_broken_ghostblade.png",     "w3.png",
        "weapon4_purchase_count", "weapon4_durability", "weapon4_level"},
    {5, "Phantom Dancer", 500, 50,  90, 10000, "phantom_dancer",
        "choose_phantom_dancer.png", "alert_broken_phantom_dancer.png", "w4.png",
        "weapon5_purchase_count", "weapon5_durability", "weapon5_level"},
    {6, "Snake Sword",    550, 55, 100, 50000, "snake_sword",
        "choose_snake_sword.png",    "alert_broken_snake_sword.png",    "w5.png",
        "weapon6_purchase_count", "weapon6_durability", "weapon6_level"},
    {7, "Flame Sword",    600, 60, 120, 99999, "flame_sword",
        "choose_blaze_blade.png",    "alert_broken_blaze_blade.png",    "w6.png",
        "weapon7_purchase_count", "weapon7_durability", "weapon7_level"},
}};
// clang-format on

inline constexpr const Weapon& kDagger = kWeapons.front();

template <class T>
struct PerWeapon : std::array<T, kWeapons.size()> {
    constexpr T& operator[](const Weapon& weapon) { return this->at(weapon.id - 1); }
    constexpr const T& operator[](const Weapon& weapon) const { return this->at(weapon.id - 1); }
};

// Null for a number that is none of theirs, as a stored one may be.
const Weapon* findWeapon(WeaponId id, std::span<const Weapon> among = kWeapons);

// Within 0 to 25, whatever is stored.
int enchantLevel(SettingsStore& store, const Weapon& weapon);

// Which of its three looks a weapon has at that level: 1 to 3.
int pictureSet(int enchantLevel);

bool ownsAnyUnit(SettingsStore& store, std::span<const Weapon> among);

}  // namespace nightlanterns
