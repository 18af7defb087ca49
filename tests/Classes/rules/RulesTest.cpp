/*
 * Checks the game's arithmetic without launching it, mostly as tables of inputs and exact results:
 * swipe lengths per lane, wear of weapons, stage quotas, coins, money text, odds and fees. Rows
 * sit on both sides of each limit, so moving a limit by one makes a row fail. Rules that read or
 * write settings get a SettingsStore of their own.
 */
#include <climits>

#include "Classes/rules/Difficulty.h"
#include "Classes/rules/Money.h"
#include "Classes/rules/RoundResult.h"
#include "Classes/rules/Shop.h"
#include "Classes/rules/Wear.h"
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

TEST(Rules, SegmentIsSplitAmongTheBands) {
    // Lengths run from the left lane to the right. From 290 to 380 with a drop of 120 the segment
    // is 150 long, and the two thirds past x = 320 give 100. A segment that crosses a whole band
    // counts its width there, so 100 to 1200 gives 640 whatever its slope. An empty list means
    // that no lane gets anything.
    const struct {
        const BandLayout& layout;
        Vec2 from, to;
        PerLane<float> lengths;
    } cases[] = {
        {kCenterBand, {300, 0}, {420, 0}, {0, 0, 100, 0, 0}},
        {kCenterBand, {100, 0}, {1200, 700}, {0, 0, 640, 0, 0}},
        {kCenterBand, {960, 0}, {960, 50}, {0, 0, 50, 0, 0}},
        {kCenterBand, {290, 0}, {380, 120}, {0, 0, 100, 0, 0}},
        {kCenterBand, {100, 0}, {300, 0}, {}},
        {kHalves, {600, 0}, {700, 0}, {40, 0, 0, 0, 60}},
        {kHalves, {640, 0}, {640, 50}, {50, 0, 0, 0, 0}},
        {kHalves, {500, 0}, {640.5f, 0}, {}},
        {kHalves, {640.5f, 0}, {900, 0}, {}},
        {kHalves, {-40, 0}, {700, 0}, {680, 0, 0, 0, 60}},
        {kHalves, {-40, 0}, {300, 0}, {}},
        {kHalves, {1000, 0}, {1281, 0}, {}},
        {kThirds, {400, 0}, {900, 0}, {27, 0, 427, 0, 46}},
        {kThirds, {400, 0}, {854, 0}, {}},
        {kThirds, {1000, 0}, {1280, 0}, {}},
        {kThirds, {800, 0}, {1280, 0}, {0, 0, 54, 0, 426}},
        {kQuarters, {100, 0}, {800, 0}, {220, 320, 0, 160, 0}},
        {kQuarters, {100, 0}, {960, 0}, {}},
        {kQuarters, {600, 0}, {960, 0}, {0, 40, 0, 320, 0}},
        {kQuarters, {1000, 0}, {1280, 0}, {0, 0, 0, 0, 280}},
        {kFifths, {100, 0}, {1300, 0}, {156, 256, 256, 256, 276}},
        {kFifths, {100, 0}, {1024, 0}, {}},
        {kFifths, {300, 0}, {1280, 0}, {}},
        {kFifths, {600, 0}, {1280, 0}, {}},
        {kFifths, {800, 0}, {1280, 0}, {0, 0, 0, 224, 256}},
        {kFifths, {1024, 0}, {1024, 50}, {0, 0, 0, 50, 0}},
        {kFifths, {256, 0}, {256, 50}, {0, 50, 0, 0, 0}},
        {kCenterThird, {400, 0}, {500, 0}, {0, 0, 73, 0, 0}},
        {kOpenFifths, {-100, 0}, {100, 0}, {200, 0, 0, 0, 0}},
        {kOpenFifths, {600, 0}, {1280, 0}, {0, 0, 168, 256, 256}},
    };
    for (const auto& [layout, from, to, lengths] : cases) {
        EXPECT_EQ(splitSegment(layout, from, to), lengths) << from.x << " to " << to.x;
        // The direction of a swipe must not change its lengths, so every row is also run
        // backwards.
        EXPECT_EQ(splitSegment(layout, to, from), lengths) << to.x << " to " << from.x;
    }
}

TEST(Rules, WeaponWearsBreaksAndFallsBack) {
    using enum WearNews;
    // Points may reach 0 without a break; the next use with stamina breaks the weapon, takes one
    // unit and refills the points, to 50 for weapon 1. Without stamina nothing wears. When the
    // last unit of weapon 6 breaks, the hand goes down to 5 if that is owned, or as far as 1, and
    // not up to 7.
    const struct {
        WeaponId weapon;
        PerWeapon<int> units;
        int points;
        bool hasStamina;
        WearNews news;
        int unitsAfter, pointsAfter;
        WeaponId inHand;
    } cases[] = {
        {1, {1}, 1, true, None, 1, 0, 1},
        {1, {1}, 1, false, None, 1, 1, 1},
        {1, {2}, 0, true, Broke, 1, 50, 1},
        {1, {1, 1}, 0, true, None, 0, 50, 1},
        {1, {0, 1}, 50, false, NoWeapon, 0, 50, 1},
        {1, {0}, 0, true, NoWeapon, 0, 0, 1},
        {2, {0, 2}, 0, true, Broke, 1, 60, 2},
        {2, {0, 2}, 0, false, None, 2, 0, 2},
        {3, {}, 0, true, None, 0, 0, 3},
        {6, {1, 1, 0, 0, 1, 1, 1}, 0, true, Broke, 0, 100, 5},
        {6, {0, 0, 0, 0, 0, 1, 4}, 0, true, Broke, 0, 100, 1},
        {7, {0, 1, 0, 0, 0, 0, 1}, -5, true, Broke, 0, 120, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // A new store for each row keeps units and points of the row before out of it.
        SettingsStore store;
        const Weapon& weapon = *findWeapon(each.weapon);
        for (const Weapon& owned : kWeapons) store.set(owned.units(), each.units[owned]);
        store.set(weapon.pointsLeft(), each.points);
        store.set(kWeaponNum, weapon.id);
        EXPECT_EQ(wearWeapon(store, weapon, each.hasStamina), each.news);
        EXPECT_EQ(store.get(weapon.units()), each.unitsAfter);
        EXPECT_EQ(store.get(weapon.pointsLeft()), each.pointsAfter);
        EXPECT_EQ(store.get(kWeaponNum), each.inHand);
    }
}

TEST(Rules, StageGivesItsLevelAndQuota) {
    // The level rises every eight stages and stops at 5, and the quota is stage times level: stage
    // 9 gives 9 * 2 = 18. Stage 41, reached after the last clear, stays at level 5 with 82.
    const std::pair<int, StageDifficulty> cases[] = {{1, {1, 1}},   {8, {1, 8}},   {9, {2, 18}},  {16, {2, 32}},
                                                     {17, {3, 34}}, {24, {3, 48}}, {25, {4, 50}}, {32, {4, 64}},
                                                     {33, {5, 66}}, {40, {5, 80}}, {41, {5, 82}}};
    for (const auto& [stage, difficulty] : cases) EXPECT_EQ(stageDifficulty(stage), difficulty) << stage;
}

TEST(Rules, CoinAward) {
    // The pay per kill rises with the count: 80 at 9 kills, 88 at 10, 96 at 25 and 160 at 100. Too
    // large a product stops at INT_MAX, and a negative count pays nothing.
    const std::pair<int, int> survival[] = {{0, 0},     {9, 720},     {10, 880},     {25, 2400},         {33, 3431},
                                            {37, 3847}, {100, 16000}, {320, 107519}, {INT_MAX, INT_MAX}, {-3, 0}};
    for (const auto& [kills, award] : survival) EXPECT_EQ(coinAward({kills, 1, false, false}, 7), award) << kills;
    // A cleared stage pays 80 * 30 for the kills and 40 * 300 for the stage, 14,400 together.
    // Without the clear, only the kills are paid.
    EXPECT_EQ(coinAward({80, 1, true, true}, 40), 14400);
    EXPECT_EQ(coinAward({5, 1, true, false}, 40), 150);
    EXPECT_EQ(coinAward({INT_MAX, 1, true, true}, 40), INT_MAX);

    SettingsStore store;
    store.set(kGold, 2000);
    ASSERT_TRUE(storeRoundResult(store, {INT_MAX, 1, false, false}));
    EXPECT_EQ(store.get(kGold), INT_MAX) << "the sum stops at the limit";
}

TEST(Rules, MoneyIsGroupedInThreesAndItsSignIsNoDigit) {
    // Counting the sign as a digit would put a comma straight after it in -123, which has three
    // digits just like 999.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"}, {"999", "999"}, {"1000", "1,000"}, {"1234567", "1,234,567"}, {"-123", "-123"}, {"-1234", "-1,234"}};
    for (const auto& [digits, grouped] : cases) EXPECT_EQ(money_unit(digits), grouped);
    EXPECT_DEATH(money_unit(""), "len > 0");
}

TEST(Rules, EdgesOfTheShopsOdds) {
    // First and last roll of each prize. Weapons 1 to 3 have 20 rolls each, then come 16, 12, 7
    // and 5, which makes 100.
    const std::pair<int, WeaponId> prizes[] = {{0, 1},  {19, 1}, {20, 2}, {39, 2}, {40, 3}, {59, 3}, {60, 4},
                                               {75, 4}, {76, 5}, {87, 5}, {88, 6}, {94, 6}, {95, 7}, {99, 7}};
    for (const auto& [roll, weapon] : prizes) EXPECT_EQ(randomBoxPrize(roll).id, weapon) << roll;

    // The lowest roll that succeeds at each level; one less must fail. At level 17 that leaves 995
    // to 999.
    const std::pair<int, int> leastRolls[] = {{0, 50},   {1, 50},   {2, 100},  {3, 500}, {7, 790},
                                              {14, 990}, {16, 994}, {17, 995}, {24, 995}};
    for (const auto& [level, roll] : leastRolls) {
        EXPECT_TRUE(enchant(level, roll) && !enchant(level, roll - 1)) << level;
    }
    // Levels outside the range fail even on a roll of 999.
    EXPECT_FALSE(enchant(25, 999) || enchant(-1, 999));

    EXPECT_EQ(enchantFee(kWeapons[1], 9), 6924);
    EXPECT_EQ(enchantFee(kDagger, 24), 12531);
    EXPECT_EQ(enchantFee(kDagger, 25), std::nullopt);
}

TEST(Rules, DrawsFollowThePosixSequence) {
    // The clock is passed in, so the seed is known. The two sequences are drawn in turn, which
    // works only if Random keeps its state apart from that of lrand48.
    Random random([] { return 1'798'000'000; });
    srand48(1'798'000'000);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(random.below(1000), lrand48() % 1000);
}

}  // namespace
}  // namespace nightlanterns
