/*
 * Pushes three scenes straight onto the main menu, since they cannot be reached by tapping, and
 * then plays them like any other screen. Settings a scene starts from are stored before it is
 * pushed, and the push is followed by a wait until the new screen is up. The cases follow each
 * scene to where it leads: the results, the game itself, the stage list or the end of the program.
 */
#include "Classes/GameScreen.h"
#include "Classes/LoadingScene.h"
#include "Classes/SelectModeScene.h"
#include "tests/support/GameTest.h"

// The three screens that no button leads to.
namespace nightlanterns {
namespace {

class OlderPlay : public GameTest {
protected:
    void start() {
        launchToMenu();
        push(GameScreen::createScene());
        settle();
    }
    void waitForSteps(const std::string& clip, int steps) {
        // The target counts from the clips already heard, so the history may be cleared before
        // this call but not during it.
        const int target = timesHeard(clip) + steps;
        advanceUntil([&] { return timesHeard(clip) == target; });
    }
    void scribble(float x, int moves) {
        press({x, 300});
        // The finger stays in one lane and goes down 5 units a move. Only these moves count
        // towards a kill, not the press or release: two of them fail where three succeed.
        for (int i = 1; i <= moves; ++i) move({x, 300 + 5.0f * static_cast<float>(i)});
        release({x, 300});
    }
};

TEST_F(OlderPlay, ThreeMovesAfterTheThirdStepKillAndTenKillsRaiseTheLevel) {
    put("easy_mode", 1);
    put("weapon_num", 7);
    store().set(Setting<float>{"zombie_3"}, 1.0f);
    start();
    waitForSteps("zombie1-3", 1);
    EXPECT_FLOAT_EQ(lastHeard("zombie1-3").volume, 0.6f);
    waitForSteps("zombie1-3", 1);
    // Three moves, but only after the second step, so this must not kill. The next two scribbles
    // come after the third step and fail for other reasons: too few moves, then the wrong lane.
    scribble(640, 3);
    waitForSteps("zombie1-3", 1);
    scribble(640, 2);
    scribble(300, 3);
    EXPECT_FALSE(heard("zombie_die"));
    scribble(640, 3);
    EXPECT_TRUE(heard("zombie_die") && !shownLike("w") && !shown("line.png"));

    put("weapon_num", 2);
    for (int kill = 2; kill <= 10; ++kill) {
        waitForSteps("zombie1-3", 3);
        scribble(640, 20);
    }
    EXPECT_TRUE(shown("10") && shown("2") && heard("swordswing") && !heard("male_hurt"));
    EXPECT_EQ(all("w2.png").size(), 15U);
    // The tenth kill changes the step clip to zombie1-5. With the old steps gone from the history,
    // the last check shows that zombie1-3 is no longer used.
    speaker.history.clear();
    waitForSteps("zombie1-5", 3);
    scribble(1000, 3);
    EXPECT_EQ(lastHeard("zombie_die").pan, 1);
    EXPECT_FALSE(heard("zombie1-3"));
}

TEST_F(OlderPlay, DeathReachesTheResultsAndIsNeverPaidAsAStageClear) {
    put("stage_mode", 1);
    // Both flags are set as if a stage had just been cleared. The death has to reset them and pay
    // nothing, so the gold stays at its initial 2000.
    put("clear_flag", 1);
    start();
    EXPECT_TRUE(shown("3")) << "the level without easy mode";
    waitFor("Game Over...", 120);
    EXPECT_EQ(timesHeard("male_hurt_sound.mp3"), 10);
    waitFor("results_bg.jpg");
    settle();
    EXPECT_TRUE(stored("gold") == 2000 && stored("stage_mode") == 0 && stored("clear_flag") == 0);

    tap("play_again_non.png");
    speaker.history.clear();
    advance(4);
    EXPECT_TRUE(speaker.history.empty() && percentOf("hp_bar.png") == 100);
    back();
    tap("back_non.png");
    EXPECT_TRUE(shown("main.jpg"));
}

using Loading = GameTest;

TEST_F(Loading, CountsUpAndReplacesItselfWithAColdCacheOrAWarmOne) {
    for (const int stageMode : {0, 1}) {
        put("stage_mode", stageMode);
        // A new launch empties the cache, so the first load of each round is cold and the second
        // warm.
        launchToMenu();
        for (const bool cold : {true, false}) {
            push(LoadingScene::createScene());
            if (cold) {
                waitFor("47 %", 1);
                EXPECT_TRUE(shown("loading..."));
            }
            waitFor("KILLS:", 1);
            advance(0.5);
            EXPECT_EQ(shown("Stage 1"), stageMode == 1);
            // The depth is the same after both loads because the loading screen gives its place to
            // the game instead of staying beneath it.
            EXPECT_EQ(scenes().level(), 3U);
            back();
            tap("popup_go_to_main_non.png");
            EXPECT_TRUE(shown("main.jpg"));
        }
    }
}

using SelectMode = GameTest;

TEST_F(SelectMode, BothButtonsLeadOnAndCloseEndsTheGame) {
    put("level", 4);
    launchToMenu();
    push(SelectModeScene::createScene());
    settle();
    tap("stage_mode_non.png");
    EXPECT_TRUE(shown("stages_bg.jpg") && stored("easy_mode") == 1 && stored("stage_mode") == 1 &&
                stored("level") == 1);
    back();
    tap("CloseNormal.png");
    EXPECT_TRUE(engine().hasEnded() && speaker.history.empty());

    // The first half ended the game, so a new launch is needed. The store still holds 1 for both
    // modes, which the survival button has to turn to 0.
    launchToMenu();
    push(SelectModeScene::createScene());
    settle();
    tap("survival_mode_non.png");
    EXPECT_TRUE(shown("KILLS:") && stored("easy_mode") == 0 && stored("stage_mode") == 0);
}

}  // namespace
}  // namespace nightlanterns
