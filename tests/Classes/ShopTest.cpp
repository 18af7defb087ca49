/*
 * Plays the shop through taps and checks what is drawn, heard and stored afterwards. Tests put
 * their values into the store before opening the shop, and compare the stored gold and counts with
 * the prices. Cells of the weapon list are reached by index through fixed coordinates, which hold
 * while the list is unscrolled. Random results are fixed by choosing a clock reading whose seed
 * gives the wanted draw, so the rigging has to come right before the tap that draws.
 */
#include <climits>

#include "Classes/rules/Shop.h"
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

class Shop : public GameTest {
protected:
    // A point of a cell, while the list is at its start.
    static Vec2 inCell(int index, Vec2 point) {
        // Cells are 206 apart, so cell 4 starts at x = 98.56 + 824 = 922.56. Once the list has
        // scrolled these points no longer fit, and a test has to find its targets by picture or by
        // a fixed point.
        return Vec2{98.56f + 206.0f * static_cast<float>(index), 93.6f} + point;
    }
    void tapCell(int index) { tap(inCell(index, {110, 230})); }
    void tapBuy(int index) { tap(inCell(index, {110, 90})); }
    void tapEnchant(int index) { tap(inCell(index, {110, 20})); }

    // Finds the count by place, not by name: the name of whatever is drawn within 1 of the cell's
    // point (170, 300). The last match wins. With no match the result is empty, which differs from
    // "0", so a check for "0" also proves that a count is shown.
    std::string countIn(int index) {
        std::string count;
        for (const Drawn& drawn : screen()) {
            if ((drawn.centre() - inCell(index, {170, 300})).length() < 1) count = drawn.name;
        }
        return count;
    }

    // Makes the next draw below `bound` one that is `wanted`.
    void rigDraw(int bound, const std::function<bool(int)>& wanted) {
        // Moves the clock on with each try until a generator seeded from it gives a wanted first
        // draw. It would loop forever on a condition that no roll below the bound can meet.
        while (!wanted(Random([&] { return ++wallClock; }).below(bound))) {
        }
        // The clock still stands at the reading that passed, so seeding now makes the next draw
        // the one just tested. Another draw in between would use it up.
        dice().seedFromTime();
    }
    void rigPrize(WeaponId prize) {
        rigDraw(100, [&](int roll) { return randomBoxPrize(roll).id == prize; });
    }
    void confirmEnchant(bool succeeds) {
        // Takes rolls from the two ends of the range, 995 and up for success and below 50 for
        // failure, as the tests enchant at levels from 0 to 24 and need the same result at each.
        rigDraw(1000, [&](int roll) { return succeeds ? roll >= 995 : roll < 50; });
        tap("confirm_non.png");
    }
};

TEST_F(Shop, TabsReplaceOneAnotherAndEitherWayBackLeavesTheShop) {
    put("stamina_level", 10);
    openShop();
    // No gold was put, so 2,000 is the starting amount, already stored by the time the shop is
    // open.
    EXPECT_TRUE(shown("2,000") && shown("100") && shown("1,000") && stored("gold") == 2000);
    for (const std::string tab : {"health", "stamina", "coin", "weapons"}) {
        tap(tab + "_non.png");
        speaker.history.clear();
        // Tapping the selected tab again must do nothing. The level of 3 also shows that switching
        // tabs replaces the scene, as stacking them would raise it.
        tap(tab + "_select.png");
        EXPECT_TRUE(speaker.history.empty() && shown("2,000") && scenes().level() == 3) << tab;
    }
    tap("back_non.png");
    EXPECT_TRUE(shown("main.jpg") && heard("button_sound"));
    openShop();
    tapBuy(0);
    EXPECT_TRUE(shown("[Random Box]") && shown("Coins : 9,800"));
    back();
    EXPECT_TRUE(shown("main.jpg"));
}

TEST_F(Shop, WeaponIsSoldForExactlyItsPriceButNotOneCoinLess) {
    put("gold", 4999);
    openShop();
    tapBuy(4);
    for (const char* line : {"Name : Orrenn's GhostBlade", "Range : 450", "Durability : 80", "Coins : 5,000"}) {
        EXPECT_TRUE(shown(line)) << line;
    }
    tap("confirm_non.png");
    EXPECT_TRUE(shown("alert_not_enough_coins2.png") && stored("gold") == 4999 && countIn(4) == "0");

    // Brings 4999 to the exact price of 5,000. The cancelled dialog before the purchase shows that
    // opening it takes no coins.
    application().bridge().addMoney(1);
    tapBuy(4);
    tap("cancel_non.png");
    EXPECT_EQ(stored("gold"), 5000);
    tapBuy(4);
    tap("confirm_non.png");
    EXPECT_TRUE(shown("alert_purchase_success.png") && stored("gold") == 0 && countIn(4) == "1");
    EXPECT_EQ(lastHeard("weapon_buy_effect").volume, 0.5f);
    // Buying does not equip: the weapon in hand is still unset.
    EXPECT_EQ(stored("weapon_num"), kAbsent);
}

TEST_F(Shop, OnlyAnOwnedWeaponIsEquippedAndTheListStaysWhereItWas) {
    put("gold", 99'999);
    // A level does not make a weapon owned. The third picture set is shown for level 25, yet the
    // weapon cannot be equipped until one is bought.
    put("weapon7_level", 25);
    openShop();
    EXPECT_TRUE(shown("dagger_select1.png") && !shown("flame_sword_non3.png"));
    swipe({1100, 320}, {300, 320});
    advance(1);
    tap("flame_sword_non3.png");
    EXPECT_TRUE(shown("alert_no_more_weapons2.png"));
    // The place is remembered before the purchase, so the later taps relative to it show whether
    // the list stayed where it was.
    const Vec2 buyButton = all("buy_non.png").back().centre();
    tap(buyButton);
    tap("confirm_non.png");
    // The button taps of the fixture aim at heights 90 and 20 in a cell, so 38 below the buy
    // button falls in the gap. That must not count as a tap on the cell, which would equip the
    // weapon.
    tap(buyButton - Vec2{0, 38});
    EXPECT_EQ(stored("weapon_num"), kAbsent) << "between the two buttons";
    tap("flame_sword_non3.png");
    EXPECT_TRUE(stored("weapon_num") == 7 && shown("flame_sword_select3.png") && heard("weapon7_select"));
}

TEST_F(Shop, ATouchThatCatchesTheGlidingListOnlyStopsIt) {
    put("random_box_purchase_count", 1);
    openShop();
    const Vec2 onTheBox{200, inCell(0, {110, 230}).y};
    swipe({700, 320}, {680, 320});
    tap(onTheBox);
    // Measured right after the catching tap and compared a second later, so a list that still
    // glides would be noticed.
    const float boxAt = find("random_box.png").centre().x;
    advance(1);
    EXPECT_TRUE(stored("random_box_purchase_count") == 1 && !shown("done_non.png"));
    EXPECT_EQ(find("random_box.png").centre().x, boxAt) << "the list stopped where it was caught";
    tap(onTheBox);
    EXPECT_EQ(stored("random_box_purchase_count"), 0) << "the list at rest";
}

TEST_F(Shop, BoxGivesNothingAwayUntilItOpens) {
    put("random_box_purchase_count", 2);
    put("weapon4_level", 7);
    openShop();
    rigPrize(4);
    tapCell(0);
    // The second tap comes while the box is opening and must not open another: the count goes from
    // 2 to 1, not to 0.
    tapCell(0);
    tapCell(4);
    tap(Vec2{640, 147});
    EXPECT_TRUE(countIn(0) == "1" && countIn(4) == "0" && stored("weapon_num") == kAbsent);
    EXPECT_FALSE(shown("done_non.png"));
    // The taps above have already used up some frames of the 2.4 seconds, hence the 7 frames taken
    // off.
    EXPECT_NEAR(waitFor("Ghost Blade"), 2.4 - 7 * kFrame, 2 * kFrame);
    EXPECT_TRUE(shown("ghost_blade_select1.png") && shown("enchant_light1.png") && countIn(4) == "1");
    tap("done_non.png");
    tapCell(4);
    EXPECT_EQ(stored("weapon_num"), 4);
}

TEST_F(Shop, LeavingDuringAnAnimationLosesNeitherPrizeNorLevel) {
    put("random_box_purchase_count", 1);
    openShop();
    rigPrize(7);
    tapCell(0);
    back();
    // The opening was cut short, so the prize must not depend on the animation reaching its end.
    EXPECT_TRUE(stored("random_box_purchase_count") == 0 && stored("weapon7_purchase_count") == 1);

    openShop();
    tapCell(0);
    EXPECT_TRUE(shown("alert_no_more_random_box.png"));
    tapEnchant(1);
    confirmEnchant(true);
    back();
    // One attempt at level 0 costs 500, so 2000 becomes 1500, and the level is kept although its
    // announcement was not seen.
    EXPECT_TRUE(stored("gold") == 1500 && stored("weapon1_level") == 1);
}

TEST_F(Shop, EnchantingChargesEachAttemptUntilTheCoinsRunOut) {
    // Pays for one attempt at 1000 and one at 1300 and leaves 1299, one coin short of a third.
    put("gold", 1000 + 1300 + 1299);
    openShop();
    tapEnchant(2);
    EXPECT_TRUE(shown("     Titan Claw") && shown("Range : 350         ") && shown("+ 0") && shown("Coins : 1000"));
    confirmEnchant(true);
    // The fee is gone at once (3599 - 1000 = 2599), but the result is held back and there is no
    // way to cancel until the animation ends.
    EXPECT_TRUE(shown("2,599") && !shown("+ 1") && !shown("cancel_non.png"));
    EXPECT_NEAR(waitFor("Enchant Success!"), 2.6, 2 * kFrame);
    EXPECT_TRUE(shown("+ 1") && shown("(+35)") && shown("Coins : 1300") && stored("current_enchant_fee") == 1300);

    // A failure takes the 1300 too but leaves the level, so the next fee is still 1300 against
    // 1299 coins.
    confirmEnchant(false);
    waitFor("Enchant Failed...");
    EXPECT_EQ(stored("weapon2_level"), 1);
    tap("confirm_non.png");
    EXPECT_TRUE(shown("alert_not_enough_coins2.png") && !shown("+ 1") && stored("gold") == 1299);
    tapCell(1);
    EXPECT_TRUE(shown("alert_no_more_weapons2.png")) << "the list takes taps again";
}

TEST_F(Shop, NewPictureSetIsCelebratedForFiveSeconds) {
    put("gold", 10'000);
    put("weapon1_level", 6);
    openShop();
    tapEnchant(1);
    confirmEnchant(true);
    advance(2.5);
    EXPECT_FALSE(shown("dagger_select2.png"));
    // The result is due about 2.6 seconds after the confirmation, and the celebration lasts 5
    // more. At 2.5 + 4.9 = 7.4 seconds it is still running and the cancel button must not respond;
    // 0.3 seconds later it does.
    advance(4.9);
    tap("cancel_non.png");
    EXPECT_TRUE(shown("show_weapon_images/dagger2.png") && all("dagger_select2.png").size() == 2);
    advance(0.3);
    tap("cancel_non.png");
    EXPECT_FALSE(shown("+ 7"));
}

TEST_F(Shop, EveryWeaponHasItsPicturesAtEveryLevel) {
    launchToMenu();
    for (const Weapon& weapon : kWeapons) {
        for (const int level : {0, 7, 14}) {
            for (const char* state : {"non", "select"}) EXPECT_TRUE(textures().get(weapon.shopPicture(state, level)));
            for (const char* state : {"non", "select", "disabled", "current"}) {
                EXPECT_TRUE(textures().get(weapon.dialogPicture(state, level)));
            }
        }
        // A weapon starts with the first picture set, so the celebration pictures are looked for
        // in the second and third.
        for (const char* set : {"2.png", "3.png"}) {
            EXPECT_TRUE(textures().get("show_weapon_images/" + std::string(weapon.key) + set));
        }
    }
}

TEST_F(Shop, AttemptAppliesToTheWeaponShownEvenWhereTheListIsLeftUncovered) {
    // Without its board the dialog leaves part of the list uncovered, so the second enchant tap
    // can reach another weapon while the dialog for weapon 1 is open.
    decoder.unreadable = "weapon_buy_board3.png";
    openShop();
    tapEnchant(1);
    tapEnchant(4);
    confirmEnchant(true);
    advance(3);
    EXPECT_TRUE(stored("weapon1_level") == 1 && stored("weapon4_level") == kAbsent && stored("gold") == 1500);
    takeWarnings();
}

TEST_F(Shop, TopEnchantLevelTakesNoMoreCoins) {
    put("gold", 100'000);
    put("weapon1_level", 24);
    openShop();
    tapEnchant(1);
    confirmEnchant(true);
    waitFor("Coins : MAX");
    // The level is now 25, so this second confirmation must cost nothing: the one fee of 12,531 is
    // all that is missing from the gold.
    tap("confirm_non.png");
    EXPECT_TRUE(shown("+ 25") && shown("dagger_select3.png") && stored("gold") == 100'000 - 12'531);
}

TEST_F(Shop, BothUpgradesAreBoughtUpToLevelTen) {
    const struct {
        std::string key, name, priceLine;
        // The nine upgrades from level 1 to 10 cost 1 + 2 + ... + 9 = 45 times the first price,
        // 67,500 for health.
        int total;
        // Share of a bar that starts at x = 240 and is 800 wide: 0.098 puts the marker at 318.4.
        float markerAtFirst;
    } pages[] = {{"health", "Health", "Price : 1500", 45 * 1500, 0.098f},
                 {"stamina", "Stamina", "Coins : 2000", 45 * 2000, 0.902f}};
    openShop();
    for (const auto& [key, name, priceLine, total, markerAtFirst] : pages) {
        // One coin short of the total, so the first eight upgrades succeed and the ninth is
        // refused, leaving level 9.
        put("gold", total - 1);
        tap(key + "_non.png");
        EXPECT_NEAR(find("triangle.png").centre().x, 240 + 800 * markerAtFirst, 0.1);
        tap(key + "_upgrade_non.png");
        EXPECT_TRUE(shown("Next " + name + " Level : 2") && shown(priceLine) && shown("10% / 100%"));
        for (int level = 2; level <= 10; ++level) {
            tap("confirm_non.png");
            tap(key + "_upgrade_non.png");
        }
        EXPECT_TRUE(shown("alert_not_enough_coins2.png") && stored(key + "_level") == 9);
        application().bridge().addMoney(1);
        tap("confirm_non.png");
        EXPECT_TRUE(stored("gold") == 0 && shown("100% / 100%") && shown("1,000"));
        EXPECT_EQ(percentOf("shop_" + key + "_bar.png"), 100);

        tap(key + "_upgrade_non.png");
        EXPECT_TRUE(shown(name + " Level is Max Level! :D") && !shown("confirm_non.png"));
        tap(Vec2{640, 244});
    }
}

TEST_F(Shop, HostsRewardShowsWithinASecond) {
    openShop();
    tap("coin_non.png");
    tap("watch_video_non.png");
    tap("download_non.png");
    EXPECT_THAT(host.calls, ElementsAre("showUnity", "startAdPop"));
    application().bridge().addMoney(500);
    waitFor("2,500", 1);
    // A negative amount is taken as well, and the sign is shown: 2500 - 2623 = -123.
    application().bridge().addMoney(-2623);
    waitFor("-123", 1);
}

TEST_F(Shop, DealThatCannotBeStoredCostsNothingAndShowsNoSuccess) {
    keepStoreIn(storeFile());
    put("random_box_purchase_count", 1);
    openShop();
    // Refuses one key from each of the three kinds of deal, so the payment belonging to it must
    // not be stored either. The gold is still 2000 after purchase, enchantment and upgrade.
    for (const char* key : {"weapon1_purchase_count", "weapon1_level", "health_level"}) refuseWrites(key);
    tapBuy(1);
    tap("confirm_non.png");
    EXPECT_FALSE(shownLike("alert"));
    rigPrize(1);
    tapCell(0);
    EXPECT_TRUE(!shown("weapon_buy_board2.png") && stored("random_box_purchase_count") == 1);
    tapEnchant(1);
    confirmEnchant(true);
    tap("cancel_non.png");
    tap("health_non.png");
    tap("health_upgrade_non.png");
    tap("confirm_non.png");
    EXPECT_TRUE(!shownLike("alert") && stored("gold") == 2000);
    takeWarnings();
}

TEST_F(Shop, StoredNumbersOutOfRangeNeverPayThePlayerOrSwallowAPurchase) {
    put("health_level", INT_MIN);
    put("stamina_level", INT_MAX);
    put("weapon1_level", -4);
    put("weapon1_purchase_count", -4);
    put("weapon2_purchase_count", INT_MAX);
    put("gold", 3300);
    openShop();
    for (const int cell : {1, 2}) {
        tapBuy(cell);
        tap("confirm_non.png");
    }
    // A count of -4 is treated as none, so the purchase makes it 1 for 300 coins. A count of
    // INT_MAX cannot grow, so weapon 2 must not be charged for.
    EXPECT_TRUE(stored("weapon1_purchase_count") == 1 && stored("gold") == 3000);
    tapEnchant(1);
    EXPECT_TRUE(shown("Coins : 500"));
    tap("cancel_non.png");
    tap("health_non.png");
    tap("health_upgrade_non.png");
    tap("confirm_non.png");
    // INT_MIN counts as level 1: the upgrade costs 1500 and leads to level 2. INT_MAX is shown as
    // a full bar below.
    EXPECT_TRUE(stored("health_level") == 2 && stored("gold") == 1500);
    tap("stamina_non.png");
    EXPECT_TRUE(shown("100% / 100%"));
}

}  // namespace
}  // namespace nightlanterns
