#pragma once

#include <array>
#include <optional>

#include "Classes/rules/Settings.h"
#include "Classes/rules/Weapons.h"
#include "engine/base/Random.h"

// The shop's prices and odds, and its deals. Each deal is one transaction, so that coins are never
// taken without the goods, whenever the process ends and whatever the host grants meanwhile.
namespace nightlanterns {

enum class Deal { Done, NotEnoughCoins, Failed };

// Adds one to `stock`.
Deal buy(SettingsStore& store, Setting<int> stock, int price);

inline constexpr int kRandomBoxPrice = 9800;
inline constexpr int kPrizeRolls = 100;

const Weapon& randomBoxPrize(int roll);
// Swaps a box for a unit of `prize`; false without a box.
bool openRandomBox(SettingsStore& store, const Weapon& prize);

// The fee of an attempt on one weapon, by the level that the attempt starts from.
using EnchantFeeTable = std::array<int, kMaxEnchantLevel>;
extern const EnchantFeeTable weapon1_enchant_fee;
extern const EnchantFeeTable weapon2_enchant_fee;
extern const EnchantFeeTable weapon3_enchant_fee;
extern const EnchantFeeTable weapon4_enchant_fee;
extern const EnchantFeeTable weapon5_enchant_fee;
extern const EnchantFeeTable weapon6_enchant_fee;
extern const EnchantFeeTable weapon7_enchant_fee;

// Nothing at the top level, from which there is no attempt.
std::optional<int> enchantFee(const Weapon& weapon, int level);
// Whether an attempt from this level succeeds with this roll, of 0 to 999.
bool enchant(int level, int roll);
// The fee is paid whether or not the level rises.
Deal attemptEnchant(SettingsStore& store, const Weapon& weapon, Random& random);

inline constexpr int kMaxUpgradeLevel = 10;

struct Upgrade {
    Setting<int> setting;
    int pricePerLevel;

    // Within 1 to 10, whatever is stored.
    int level(SettingsStore& store) const;
    // What a game starts with, in percent of a full bar.
    int percent(SettingsStore& store) const { return level(store) * 10; }
    int price(SettingsStore& store) const { return level(store) * pricePerLevel; }
};
inline constexpr Upgrade kHealthUpgrade{kHealthLevel, 1500};
inline constexpr Upgrade kStaminaUpgrade{kStaminaLevel, 2000};

Deal buyUpgrade(SettingsStore& store, const Upgrade& upgrade);

}  // namespace nightlanterns
