/*
 * Sells weapons, upgrades and enchant attempts for coins, and swaps random boxes for weapons. The
 * coin deals all go through `trade`, which asks for the price, takes the coins and delivers within
 * one store transaction, and tells a lack of coins from other failures. Odds are kept apart from
 * the deals: a roll is turned into a prize or a success by functions that touch no store.
 */
#include "Classes/rules/Shop.h"

#include <algorithm>
#include <limits>

namespace nightlanterns {

// clang-format off
constexpr EnchantFeeTable weapon1_enchant_fee{
      500,   650,   845,  1099,  1648,  1977,  2373,  3085,  4010,  4812,  5293,  5822,  6405,
     7045,  7750,  8525,  9377, 10315, 11346, 12481, 12491, 12501, 12511, 12521, 12531};
// The position is the level that the attempt starts from: 1,000 is the fee at level 0, and 25,012
// that at level 24.
constexpr EnchantFeeTable weapon2_enchant_fee{
     1000,  1300,  1690,  2197,  3296,  3955,  4746,  6169,  8020,  6924, 10586, 11645, 12709,
    14090, 15499, 17049, 18754, 20630, 22693, 24962, 24972, 24982, 24992, 25002, 25012};
constexpr EnchantFeeTable weapon3_enchant_fee{
     1500,  1950,  2535,  3296,  4943,  5932,  7118,  9254, 12030, 14436, 15879, 17467, 19214,
    21136, 23249, 25574, 28131, 30945, 34039, 37443, 37453, 37463, 37473, 37483, 37493};
constexpr EnchantFeeTable weapon4_enchant_fee{
     2000,  2600,  3380,  4394,  6591,  7909,  9491, 12338, 16040, 19248, 21173, 23290, 25619,
    28181, 30999, 34099, 37509, 41259, 45385, 49924, 49934, 49944, 49954, 49964, 49974};
constexpr EnchantFeeTable weapon5_enchant_fee{
     2500,  3250,  4225,  5493,  8239,  9887, 11864, 15423, 20050, 24060, 26466, 29112, 32024,
    35226, 38749, 42623, 46886, 51574, 56732, 62405, 62415, 62425, 62435, 62445, 62455};
constexpr EnchantFeeTable weapon6_enchant_fee{
     3750,  6375,  9563, 12431, 18647, 27970, 30767, 33844, 37228, 44674, 49142, 54056, 59461,
    65407, 71948, 79143, 87057, 95763, 99999, 99999, 99999, 99999, 99999, 99999, 99999};
constexpr EnchantFeeTable weapon7_enchant_fee{
     5000,  8500, 12750, 16575, 24863, 37294, 41023, 45125, 49638, 59566, 65522, 72074, 79282,
    87210, 95931, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999};
// clang-format on

namespace {

// clang-format off
// An attempt succeeds with a roll of at least this.
constexpr std::array<int, kMaxEnchantLevel> kEnchantThreshold{
       50,    50,   100,   500,   550,   650,   700,   790,   820,   850,   880,   910,   940,
      970,   990,   993,   994,   995,   995,   995,   995,   995,   995,   995,   995};
// clang-format on

constexpr PerWeapon<EnchantFeeTable> kEnchantFees{weapon1_enchant_fee, weapon2_enchant_fee, weapon3_enchant_fee,
                                                  weapon4_enchant_fee, weapon5_enchant_fee, weapon6_enchant_fee,
                                                  weapon7_enchant_fee};

// The thresholds are on this scale, so the two must change together.
constexpr int kEnchantRolls = 1000;

// The shares add up to kPrizeRolls, which is 100. If they fell short, the rest would go to the
// last weapon.
constexpr PerWeapon<int> kPrizePercent{20, 20, 20, 16, 12, 7, 5};

bool canBeEnchanted(int level) { return level >= 0 && level < kMaxEnchantLevel; }

// `price` and `deliver` run inside the transaction; no price means that there is nothing to sell.
Deal trade(SettingsStore& store, const std::function<std::optional<int>()>& price,
           const std::function<bool()>& deliver) {
    // Stands for every failure but a lack of coins, such as a missing price, a failed write or a
    // transaction that does not go through.
    Deal refusal = Deal::Failed;
    const bool done = store.transaction([&] {
        // Asked inside the transaction, so that the price and the coins are read from the same
        // state of the store.
        const std::optional<int> cost = price();
        if (!cost) return false;
        const int gold = store.get(kGold);
        if (gold >= *cost) return store.set(kGold, gold - *cost) && deliver();
        refusal = Deal::NotEnoughCoins;
        return false;
    });
    return done ? Deal::Done : refusal;
}

// A stock never counts from below zero, and a full one takes no more: either would swallow the unit.
bool addUnit(SettingsStore& store, Setting<int> stock) {
    // A stored -3 counts as 0, so the purchase leaves 1 and not -2.
    const int owned = std::max(store.get(stock), 0);
    return owned < std::numeric_limits<int>::max() && store.set(stock, owned + 1);
}

}  // namespace

Deal buy(SettingsStore& store, Setting<int> stock, int price) {
    return trade(
        store, [&] { return price; }, [&] { return addUnit(store, stock); });
}

// Takes each weapon's share off the roll until it drops below zero. A roll of 65 goes to 45, 25
// and 5, then 16 takes it below zero at weapon 4. Rolls 95 to 99 win weapon 7.
const Weapon& randomBoxPrize(int roll) {
    for (const Weapon& weapon : kWeapons) {
        roll -= kPrizePercent[weapon];
        if (roll < 0) return weapon;
    }
    return kWeapons.back();
}

// The box is checked and taken before the unit is added, and each step runs only if the one before
// it succeeded.
bool openRandomBox(SettingsStore& store, const Weapon& prize) {
    return store.transaction(
        [&] { return store.get(kRandomBoxes) > 0 && store.add(kRandomBoxes, -1) && addUnit(store, prize.units()); });
}

std::optional<int> enchantFee(const Weapon& weapon, int level) {
    return canBeEnchanted(level) ? std::optional(kEnchantFees[weapon].at(level)) : std::nullopt;
}

// At level 0 the rolls 50 to 999 succeed, which is 95 percent. At level 24 only 995 to 999 do,
// half a percent.
bool enchant(int level, int roll) { return canBeEnchanted(level) && roll >= kEnchantThreshold.at(level); }

Deal attemptEnchant(SettingsStore& store, const Weapon& weapon, Random& random) {
    const auto fee = [&] { return enchantFee(weapon, enchantLevel(store, weapon)); };
    return trade(store, fee, [&] {
        const int level = enchantLevel(store, weapon);
        // A lost roll returns true, so the transaction stands and the fee is spent. Deal::Done
        // therefore does not say whether the level rose: a caller has to compare the levels.
        return !enchant(level, random.below(kEnchantRolls)) || store.set(weapon.level(), level + 1);
    });
}

int Upgrade::level(SettingsStore& store) const { return std::clamp(store.get(setting), 1, kMaxUpgradeLevel); }

// The price depends on the level held now: health from level 3 to 4 costs 3 * 1,500 = 4,500. At
// level 10 there is no price, so the deal fails without taking coins.
Deal buyUpgrade(SettingsStore& store, const Upgrade& upgrade) {
    const auto price = [&] {
        return upgrade.level(store) < kMaxUpgradeLevel ? std::optional(upgrade.price(store)) : std::nullopt;
    };
    // Counts on from the clamped level, so a stored 0 is sold as level 1 and becomes 2.
    return trade(store, price, [&] { return store.set(upgrade.setting, upgrade.level(store) + 1); });
}

}  // namespace nightlanterns
