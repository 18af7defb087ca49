/*
 * Plays the whole game in two ways. The campaign clears every stage in order and then accounts for
 * every coin. The random player draws actions from a seeded generator and, after each one, checks
 * rules that must hold on any screen, until the hours of game time are up or a check fails. It
 * starts from three stores: fresh, rich, and full of values out of range. A run can be repeated
 * exactly from its hours and seed, so every choice must come from that one generator.
 */
#include <climits>
#include <random>
#include <set>

#include "Classes/rules/Weapons.h"
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

using Campaign = GameTest;

TEST_F(Campaign, AllFortyStagesAreClearedByEarWithEveryStoryPage) {
    int pages = 0;
    playCampaign(*this, [&](int stage) {
        EXPECT_TRUE(shown("story/" + std::to_string(stage / 2) + ".png"));
        // Counts all story clips together, so a page that plays two clips, or none, fails here.
        EXPECT_EQ(timesHeard("Sounds/story/"), ++pages);
    });
    EXPECT_EQ(pages, 20);
    EXPECT_TRUE(shown("main.jpg") && stored("stage_clear_num") == 41 && stored("highscore") >= 80);
    constexpr int kSpent = 35 * 300 + 2000 + 4000 + 6000 + 8000;
    // A kill pays 30 and clearing stage n pays 300 times n. The stages 1 to 40 add up to 820, so
    // clearing them brings 246,000, and kSpent takes off 30,500.
    EXPECT_EQ(stored("gold"), 2000 + 30 * kills() + 300 * 820 - kSpent);
}

double numberFromEnvironment(const char* name, double fallback) {
    const char* value = std::getenv(name);
    // A value that does not start with a number makes std::stod throw instead of giving the
    // fallback.
    return value != nullptr ? std::stod(value) : fallback;
}

// Does anything at any time, and aims at what is on the screen often enough to get everywhere.
class RandomPlayer : public GameTest {
protected:
    void play() {
        // Printed first, because a sanitizer's report ends the process.
        std::cout << "To repeat this run: scripts/test --random " << _hours << ' ' << _seed << std::endl;
        launch();
        for (int step = 1; now() < _hours * 3600 && !HasFailure(); ++step) {
            const std::vector<int> before = holdings();
            act();
            ++wallClock;
            // Comes before the checks, so they also cover what happens on the way back to the
            // menu.
            if (step % 400 == 0) returnToMainMenu();

            // An amount that was zero or more may fall to 0 but not below it. One that was already
            // negative, as in the out-of-range store, may not fall any further: from -1 the limit
            // is -1.
            for (std::size_t i = 0; const int amount : holdings()) EXPECT_GE(amount, std::min(before[i++], 0));
            const bool covered = shown("weapon_board.png") || shown("pause-popup_board.png");
            // The game must stand still exactly while a board covers it, except during a change of
            // scene, when a board may still be drawn.
            EXPECT_EQ(scenes().isPaused(), covered && !scenes().isChanging());
        }
        // The usual run must get around, or it proves little.
        if (_seed != 1 || _hours < 1 || HasFailure()) return;
        for (const char* place :
             {"shop_bg.jpg", "results_bg.jpg", "weapon_board.png", "tutorial_images/skip_non.png"}) {
            // _seen grows only in somethingShown, so a place counts once an action has looked at
            // the screen there.
            EXPECT_TRUE(_seen.contains(place)) << "never got as far as " << place;
        }
    }

private:
    // Gives 0 to bound - 1. The bound must be above zero, or the remainder is undefined.
    int below(int bound) { return static_cast<int>(_random() % bound); }
    // Reaches past the screen on purpose: x runs from -100 to 1379. The braces fix the order of
    // the two draws, x first, which keeps a seed repeatable.
    Vec2 anywhere() { return {static_cast<float>(below(1480) - 100), static_cast<float>(below(800) - 40)}; }

    Vec2 somethingShown() {
        const std::vector<Drawn> drawn = screen();
        for (const Drawn& each : drawn) _seen.insert(each.name);
        return drawn.empty() ? anywhere() : drawn[below(static_cast<int>(drawn.size()))].centre();
    }

    void act() {
        HostBridge& bridge = application().bridge();
        // Out of 100: 50 taps, 12 drags, 2 presses of Back, 2 trips to the background, 2 gifts
        // from the host, 8 stretches of play and 24 waits. Outside a running round the 8 become
        // waits too.
        const int choice = below(100);
        if (choice < 50) {
            const Vec2 point = somethingShown();
            press(point);
            // One tap in 15 has Back released while the finger is still down, so the release may
            // meet another screen than the press did.
            if (below(15) == 0) engine().input().keyReleased(Key::Back);
            release(point);
        } else if (choice < 62) {
            press(below(2) == 0 ? anywhere() : somethingShown());
            for (int moves = below(6); moves > 0; --moves) move(anywhere());
            below(4) == 0 ? cancelTouch() : release(anywhere());
        } else if (choice < 64) {
            engine().input().keyReleased(Key::Back);
        } else if (choice < 66) {
            bridge.bgmPause();
            application().onEnterBackground(engine());
            advance(0.1);
            application().onEnterForeground(engine());
            bridge.bgmResume();
        } else if (choice < 68) {
            below(4) == 0 ? bridge.addLottery() : bridge.addMoney(below(1000));
            bridge.setLangcd(std::array{"en", "ja", "zh", "fr"}.at(below(4)));
        } else if (choice < 76 && shown("KILLS:") && !scenes().isPaused()) {
            // Games have to be won and lost too.
            const Seconds end = now() + below(30);
            const auto done = [&] { return now() >= end || scenes().isChanging(); };
            // Half of these stretches are played by ear and half are left to the zombies. The cast
            // gives both branches the type void.
            below(2) == 0 ? playByEar(done) : void(advanceUntil(done));
        } else {
            // Frames last 0 to 119 milliseconds, so frames of no length and very long ones both
            // occur.
            for (int frames = below(20); frames > 0; --frames) frame(below(120) / 1000.0);
        }
    }

    void returnToMainMenu() {
        for (int tries = 0; tries < 30; ++tries) {
            // Nothing is looked for until the scene has settled. Each try then removes one
            // obstacle, and Back is used only if neither a popup nor a story page offers its own
            // button.
            settle();
            if (shown("main.jpg")) return;
            if (shown("popup_go_to_main_non.png")) {
                tap("popup_go_to_main_non.png");
            } else if (shown("story_next_select.png")) {
                tap("story_next_select.png");
            } else {
                back();
                advance(0.5);
            }
        }
        ADD_FAILURE() << "the main menu cannot be reached";
    }

    std::vector<int> holdings() {
        // The order must stay the same from call to call, because play compares two of these lists
        // by position.
        std::vector<int> amounts{store().get(Setting<int>{"gold"}),
                                 store().get(Setting<int>{"random_box_purchase_count"})};
        for (const Weapon& weapon : kWeapons) amounts.push_back(store().get(weapon.units()));
        return amounts;
    }

    double _hours = numberFromEnvironment("NIGHTLANTERNS_RANDOM_HOURS", 1);
    unsigned _seed = static_cast<unsigned>(numberFromEnvironment("NIGHTLANTERNS_RANDOM_SEED", 1));
    // Must stay declared after _seed, since members are initialized in the order of their
    // declaration.
    std::mt19937 _random{_seed};
    std::set<std::string> _seen;
};

TEST_F(RandomPlayer, FromAFreshStore) { play(); }

TEST_F(RandomPlayer, FromARichStore) {
    const std::pair<const char*, int> riches[] = {{"gold", 50'000'000}, {"random_box_purchase_count", 50},
                                                  {"install_first", 0}, {"stage_clear_num", 41},
                                                  {"stamina_level", 8}, {"health_level", 2}};
    for (const auto& [key, value] : riches) put(key, value);
    for (const Weapon& weapon : kWeapons) {
        put(weapon.unitsKey, 2);
        put(weapon.durabilityKey, 5);
        // Levels go from 1 for weapon 1 to 25 for weapon 7, where enchanting has ended.
        put(weapon.levelKey, 4 * weapon.id - 3);
    }
    play();
}

TEST_F(RandomPlayer, FromAStoreFullOfValuesOutOfRange) {
    std::vector<std::string_view> keys{"gold",
                                       "random_box_purchase_count",
                                       "health_level",
                                       "stamina_level",
                                       "weapon_num",
                                       "stage_clear_num",
                                       "highscore",
                                       "current_stage",
                                       "level",
                                       "clear_kill",
                                       "total_kill",
                                       "swing_num",
                                       "ad_count",
                                       "gameover_num",
                                       "volume_value",
                                       "lang_cd",
                                       "pause_on",
                                       "selected_weapon",
                                       "buy_weapon_num",
                                       "upgrade_num",
                                       "current_enchant_weapon",
                                       "current_enchant_fee",
                                       "stage_mode",
                                       "clear_flag"};
    for (const Weapon& weapon : kWeapons) {
        keys.insert(keys.end(), {weapon.unitsKey, weapon.durabilityKey, weapon.levelKey});
    }
    keys.insert(keys.end(), kProgressKey.begin(), kProgressKey.end());
    for (std::size_t i = 0; const std::string_view key : keys) {
        // The five values go round by position: gold gets INT_MAX, random_box_purchase_count
        // INT_MIN, health_level 99, and so on. Inserting a key shifts the value of every key after
        // it.
        put(key, std::array{INT_MAX, INT_MIN, 99, -1, 0}.at(i++ % 5));
    }
    play();
}

}  // namespace
}  // namespace nightlanterns
