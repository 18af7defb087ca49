/*
 * Plays the game from the splashes to the ending and checks what is shown, heard, stored and sent
 * to the host. The tests put values into the store, launch or push a scene, and then act by taps
 * and by letting time pass. Those that need a real file, to lock it from outside or to have writes
 * refused, call keepStoreIn first. In the road tests a won stage pays 30 gold a kill and 300 times
 * the stage's number, on top of 2000 while no gold is stored; many of the sums below rest on this.
 */
#include <climits>

#include "Classes/ResultScene.h"
#include "Classes/StoryScene.h"
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

class Intro : public GameTest {
protected:
    // When the main menu is pushed. It must be the only push.
    Seconds timeToMenu() {
        // The limit leaves room for the longest case, a video of 120 seconds after 5.3 seconds of
        // splashes.
        const Seconds time = advanceUntil([] { return scenes().level() == MainMenuLevel; }, 200);
        // Gives a second push the time to happen, which would show as another level.
        advance(10);
        EXPECT_EQ(scenes().level(), MainMenuLevel);
        EXPECT_TRUE(shown("main.jpg"));
        return time;
    }
};

TEST_F(Intro, ShowsSplashesAndPrologueInThePlayersLanguage) {
    // The 9 stands for a value that is no known language; it gets the same pictures as 1.
    const std::pair<int, std::string> languages[] = {{1, ""}, {2, "_ja"}, {3, "_zh"}, {9, ""}};
    for (const auto& [langCd, suffix] : languages) {
        put("lang_cd", langCd);
        launch();
        EXPECT_EQ(find("01.jpg").color.a, 255);
        // Switches to a language other than the one at launch. The pictures below must keep the
        // suffix that was chosen when the intro began.
        application().bridge().setLangcd(langCd == 2 ? "zh" : "ja");
        // Neither a tap nor the back key may skip ahead, or the times below would not fit.
        tap(kCentre);
        back();
        advance(3);
        EXPECT_EQ(find("02" + suffix + ".jpg").color.a, 255);
        advance(3);
        EXPECT_EQ(find("prologue" + suffix + ".mp4").bounds.size.width, 1280);
        EXPECT_TRUE(sounding("prologue" + suffix + ".mp4"));
        // About 9.3 seconds after launch, which is 4 more than without the video.
        EXPECT_NEAR(timeToMenu(), 3.3, 0.1);
    }
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(Intro, WithoutTheVideoTheMenuFollowsTheSplash) {
    put("intro_movie_value", 0);
    launch();
    EXPECT_NEAR(timeToMenu(), 5.3, 2 * kFrame);
    EXPECT_FALSE(heard("prologue"));
}

TEST_F(Intro, LongVideoPlaysOutButABrokenOneNeverHangsTheGame) {
    // `lasts` is what the video adds to the 5.3 seconds that the menu takes without it. A stalled
    // video is given up after 3 seconds without progress, so one that stalls at 1 adds 1 + 3 = 4.
    const struct {
        QuickDecoder::VideoScript script;
        const char* unreadable;
        Seconds lasts;
        std::size_t warnings;
    } cases[] = {
        {{.length = 120}, "", 120, 0},
        {{}, "prologue", 0, 1},
        {{.failsAt = 1}, "", 1, 1},
        {{.stallsAt = 0}, "", 3, 0},
        {{.stallsAt = 1}, "", 4, 0},
        {{.length = 1}, "", 3, 0},  // its sound lasts longer
        {{.length = kNever, .frameTime = 3600}, "", 0, 1},
    };
    for (const auto& each : cases) {
        decoder.videoScript = each.script;
        decoder.unreadable = each.unreadable;
        launch();
        EXPECT_NEAR(timeToMenu(), 5.3 + each.lasts, 0.15);
        // A video that fails midway is reported like one that cannot be read, while a stall gives
        // no warning. The vector holds the message `warnings` times, so 0 means none.
        EXPECT_EQ(takeWarnings(), std::vector<std::string>(each.warnings, "missing resource: prologue.mp4"));
    }
}

TEST_F(Intro, GoingToTheBackgroundEndsThePrologue) {
    decoder.videoScript.length = 60;
    launch();
    advance(6);
    // The host may report the background twice in a row; the second call must do no harm.
    for (int i = 0; i < 2; ++i) application().onEnterBackground(engine());
    application().onEnterForeground(engine());
    EXPECT_FALSE(sounding("prologue"));
    // The video has most of its 60 seconds left, so the menu can come this soon only if the
    // prologue was cut short.
    EXPECT_LT(timeToMenu(), 0.1);
}

using MainMenu = GameTest;

TEST_F(MainMenu, ModeMenuOpensOnceAndClosesHoweverTheMenuIsLeft) {
    put("install_first", 0);
    launchToMenu();
    EXPECT_EQ(speaker.music, "main_bgm.ogg");
    tap("play_non.png");
    // The play button shows its selected picture while the mode menu is open, and a second tap
    // must not open another one.
    tap("play_select.png");
    EXPECT_EQ(all("stage_mode_non.png").size(), 1U);
    EXPECT_EQ(lastHeard("main_button2").volume, 0.5f);
    tap("select_mode_close_non.png");
    EXPECT_FALSE(shown("stage_mode_non.png"));

    // Each of these leaves the main menu with the mode menu still open, which must be gone on the
    // way back.
    for (const char* button : {"options_non.png", "shop_non.png", "more_non.png"}) {
        tap("play_non.png");
        tap(button);
        EXPECT_FALSE(shown("main.jpg"));
        back();
        EXPECT_TRUE(shown("play_non.png") && !shown("stage_mode_non.png")) << button;
    }
}

TEST_F(MainMenu, OptionsAreKeptAndTheVolumeAppliesUntilTheMenuIsBack) {
    launchToMenu();
    tap("options_non.png");
    EXPECT_TRUE(shown("on.png") && shown("off.png"));
    tap("volume3_select.png");
    EXPECT_TRUE(shown("volume3_select.png") && shown("volume4_non.png"));
    EXPECT_EQ(speaker.musicVolume, 0.4f);
    EXPECT_EQ(lastHeard("button_sound").volume, 0.6f);
    tap("on.png", 0);
    EXPECT_TRUE(stored("vibration_value") == 0 && stored("volume_value") == 3);
    // Vibration has just been switched off, so "off.png" is there twice; index 1 is the switch for
    // the intro movie.
    tap("off.png", 1);
    EXPECT_EQ(stored("intro_movie_value"), 1);

    tap("back_non.png");
    // The main menu plays at 0.7 whatever was chosen; the chosen volume returns with the options
    // screen.
    EXPECT_EQ(speaker.musicVolume, 0.7f);
    tap("options_non.png");
    EXPECT_EQ(speaker.musicVolume, 0.4f);
    EXPECT_THAT(find("off.png"), IsAt(793.6, 396));

    back();
    // No volume button stands for 6, so level 1 is not selected in its place and the music stays
    // at the menu's 0.7.
    put("volume_value", 6);
    tap("options_non.png");
    EXPECT_TRUE(shown("volume1_non.png") && speaker.musicVolume == 0.7f);
}

TEST_F(MainMenu, MoreAppsSendsTheEntrysNumberToTheHost) {
    launchToMenu();
    tap("more_non.png");
    // Empties the history so that the check below sees the two taps alone, which must be silent.
    speaker.history.clear();
    tap(Vec2{256, 475});
    tap(Vec2{1024, 238});
    EXPECT_THAT(host.calls, ElementsAre("goToMarket(0)", "goToMarket(7)"));
    EXPECT_THAT(speaker.history, IsEmpty());
    back();
    EXPECT_TRUE(heard("button_sound") && shown("main.jpg"));
}

TEST_F(MainMenu, GridOpensTheStagesUpToTheFrontier) {
    put("install_first", 0);
    launchToMenu();
    // Stages below the frontier are cleared, the frontier is current and the rest are locked: 9
    // gives 8, 1 and 31. At 41 all 40 are cleared. A value outside that range, such as 0 or
    // INT_MAX, shows one cleared stage and no current one.
    const struct {
        int frontier;
        std::size_t cleared, current;
    } cases[] = {{1, 0, 1}, {9, 8, 1}, {40, 39, 1}, {41, 40, 0}, {0, 1, 0}, {INT_MAX, 1, 0}};
    for (const auto& [frontier, cleared, current] : cases) {
        put("stage_clear_num", frontier);
        tap("play_non.png");
        tap("stage_mode_non.png");
        EXPECT_EQ(all("cleared.png").size(), cleared) << frontier;
        EXPECT_EQ(all("current.png").size(), current) << frontier;
        EXPECT_EQ(all("locked.png").size(), 40 - cleared - current) << frontier;
        if (frontier == 9) {
            EXPECT_THAT(find("current.png"), IsAt(157.44, 434.16));
            EXPECT_EQ(find("10").color, (Color{100, 100, 100}));
            // Stage 10 is locked. Had the tap opened it, the step back would not lead to the main
            // menu.
            tap("10");
        }
        back();
        // Stops the test here, since the next round has to start from the main menu.
        ASSERT_TRUE(shown("main.jpg"));
    }
}

class Road : public GameTest {
protected:
    Road() { put("weapon1_purchase_count", 9); }

    // Shows the results without a round before them, so they rest on what the store holds.
    void showResults() {
        push(ResultScene::createScene());
        settle();
    }
};

TEST_F(Road, FromStageOneThroughTheStoryToStageThree) {
    startStage(1);
    EXPECT_TRUE(speaker.music.empty() && shown("Stage 1"));
    playByEarUntil("results_bg.jpg");
    // One kill in stage 1: 2000 + 30 + 300 = 2330.
    EXPECT_EQ(stored("gold"), 2330);
    EXPECT_TRUE(shown("1") && all("100").size() == 2 && shown("330"));
    EXPECT_THAT(host.calls, ElementsAre("saveScore(1)"));

    tap("next_stages_non.png");
    EXPECT_TRUE(shown("Stage 2"));
    playByEarUntil("story/cg1.jpg");
    EXPECT_NEAR(advanceUntil([&] { return heard("message_arrival"); }), 1.5, 2 * kFrame);
    // The back key must not leave the story page. The 660 for stage 2 is 2 kills at 30 plus 300
    // times 2.
    back();
    EXPECT_EQ(stored("gold"), 2330 + 660) << "paid as the stage ended";

    // An impatient double tap pays once.
    for (int i = 0; i < 2; ++i) {
        engine().input().touchBegan({640, 50});
        engine().input().touchEnded({640, 50});
    }
    tap("story_next_select.png");
    EXPECT_EQ(stored("gold"), 2330 + 660);
    tap("next_stages_non.png");
    EXPECT_TRUE(shown("Stage 3"));
    EXPECT_EQ(scenes().level(), 7U);
    playByEarUntil("results_bg.jpg");
    EXPECT_EQ(stored("total_kill"), 3);
    tap("go_to_main_non.png");
    EXPECT_EQ(scenes().level(), MainMenuLevel);
    EXPECT_TRUE(speaker.music == "main_bgm.ogg" && speaker.musicVolume == 0.7f);
}

TEST_F(Road, ReplayingAStageLeavesTheFrontierAndEveryFourthResultShowsAnAdvert) {
    put("stage_clear_num", 10);
    put("highscore", 12);
    startStage(3);
    for (int defeat = 1; defeat <= 8; ++defeat) {
        // The round is left to be lost, without playing it.
        waitFor("play_again_non.png");
        settle();
        // Whole division gives 0 for the first three defeats, 1 from the fourth and 2 at the
        // eighth.
        EXPECT_EQ(std::ranges::count(host.calls, "showFullAD"), defeat / 4);
        // The best score is kept as 12 and shown a hundredfold. A worse round still shows it and
        // sends it to the host.
        EXPECT_TRUE(shown("1,200") && host.calls.back() == "saveScore(12)");
        tap("play_again_non.png");
        EXPECT_TRUE(shown("Stage 3"));
    }
    playByEarUntil("next_stages_non.png");
    // The win in stage 3 must not pull the frontier back from 10.
    EXPECT_TRUE(stored("stage_clear_num") == 10 && stored("level") == 1 && stored("clear_kill") == 4);
}

TEST_F(Road, AdvertComesOnlyWithACountThatWasStored) {
    keepStoreIn(storeFile());
    // The next result would be the fourth and bring the advert, but its count cannot be stored.
    put("ad_count", 3);
    launchToMenu();
    refuseWrites("ad_count");
    for (int results = 0; results < 2; ++results) {
        showResults();
        back();
    }
    EXPECT_EQ(std::ranges::count(host.calls, "showFullAD"), 0);
    takeWarnings();
}

TEST_F(Road, StagesPlayedWhileAnotherProgramHoldsTheStoreShowTheirResultsAndAreStoredOnceItLetsGo) {
    keepStoreIn(storeFile());
    put("gold", 3000);
    put("install_first", 0);
    put("stage_clear_num", 1);
    launchToMenu();
    {
        // Holds the store until the end of this block. The 1000 is added inside the lock, so other
        // readers still see 3000.
        OutsideLock lock(storeFile());
        lock.run("UPDATE settings SET value = value + 1000 WHERE key = 'gold'");
        startStage(1);
        EXPECT_TRUE(shown("Stage 1"));
        playByEarUntil("results_bg.jpg");
        // The results come from what `keep` holds in memory, as nothing has reached the file yet.
        EXPECT_TRUE(shown("1") && all("100").size() == 2 && shown("330"));
        tap("next_stages_non.png");
        EXPECT_TRUE(shown("Stage 2"));
        playByEarUntil("story/cg1.jpg");
        waitFor("story_next_select.png");
        tap("story_next_select.png");
        EXPECT_TRUE(shown("2") && all("200").size() == 2 && shown("660"));
        EXPECT_TRUE(storedIn(storeFile(), "gold") == 3000 && storedIn(storeFile(), "stage_clear_num") == 1);
    }
    // One frame is enough to store what was kept. The awards add to the 4000 found at that moment,
    // giving 4990; adding to the 3000 read earlier would lose the other program's 1000.
    frame();
    EXPECT_EQ(storedIn(storeFile(), "gold"), 3000 + 1000 + 330 + 660);
    // Kills are those of the last round: stage 2 leaves 2, not 1 + 2 = 3.
    EXPECT_TRUE(storedIn(storeFile(), "stage_clear_num") == 3 && storedIn(storeFile(), "total_kill") == 2);
    tap("go_to_main_non.png");
    startStage(3);
    EXPECT_TRUE(shown("Stage 3"));
    // Starting another stage must not store the kept awards a second time.
    EXPECT_EQ(storedIn(storeFile(), "gold"), 4990);
    // One warning covers the whole time that the store was held, not one for each write.
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("another program holds the store")));
}

TEST_F(Road, LastStageEndsWithTheEndingAndNoNextStage) {
    put("lang_cd", 3);
    put("stamina_level", 5);
    startStage(40);
    playByEarUntil("story/cg_ending.jpg");
    EXPECT_NEAR(waitFor("story_next_select.png"), 4.5, 2 * kFrame);
    EXPECT_TRUE(shown("story_zh/20.png") && !shown("story/cg_ending.jpg"));
    tap("story_next_select.png");
    EXPECT_TRUE(!shown("next_stages_non.png") && !shown("play_again_non.png"));
    // With no other button beside it, this one stands in the middle of the 1280 wide screen.
    EXPECT_THAT(find("go_to_main_non.png"), IsAt(640, 108));
    EXPECT_EQ(stored("gold"), 2000 + 30 * kills() + 300 * 40);
    // One past the last stage, which the grid shows as all 40 cleared.
    EXPECT_EQ(stored("stage_clear_num"), 41);
}

TEST_F(Road, EveryStoryPageExistsInEveryLanguageAndStrayStagesShowOneToo) {
    launchToMenu();
    const std::pair<int, std::string> folders[] = {{1, "story/"}, {2, "story_ja/"}, {3, "story_zh/"}, {0, "story/"}};
    for (const auto& [langCd, pages] : folders) {
        put("lang_cd", langCd);
        // Each even stage has a page at half its number, so 6 shows page 3. Below 2 the first page
        // stands in, and above 40 the last, page 20.
        for (int stage = -2; stage <= 44; stage += 2) {
            put("current_stage", stage);
            push(StoryScene::createScene());
            settle();
            EXPECT_TRUE(shown(pages + std::to_string(std::clamp(stage / 2, 1, 20)) + ".png")) << stage;
        }
    }
}

TEST_F(Road, ResultsCopeWithValuesThatNoGameLeaves) {
    launchToMenu();
    put("total_kill", 33);
    put("clear_flag", 1);
    showResults();
    EXPECT_TRUE(shown("3,431") && shown("play_again_non.png"));
    back();

    put("total_kill", INT_MAX);
    showResults();
    // INT_MAX times 100 does not fit in 32 bits, so the score has to be worked out in a wider
    // type.
    EXPECT_TRUE(shown("214,748,364,700"));
    EXPECT_EQ(stored("gold"), kAbsent) << "shown, not paid";
}

TEST_F(Road, StoryPageCanBeLeftWithoutItsButtonsPicture) {
    decoder.unreadable = "story_next_select.png";
    startStage(2);
    playByEarUntil("story/cg1.jpg");
    // Without its picture the button cannot be found by name, so the tap goes to the place where
    // it lies.
    tap(Vec2{640, 50});
    EXPECT_TRUE(shown("results_bg.jpg"));
    takeWarnings();
}

TEST_F(Road, RoundWhoseAwardCannotBeStoredKeepsNoneOfItsResultAndShowsNoResults) {
    keepStoreIn(storeFile());
    put("gold", 3000);
    startStage(1);
    // Refused only now, so that the stage starts normally and the failure strikes its award.
    refuseWrites("gold");
    playByEarUntil("main.jpg");
    EXPECT_FALSE(shown("results_bg.jpg"));
    // The result is stored as a whole or not at all: without the gold, neither the frontier nor
    // the kills may change.
    EXPECT_TRUE(stored("gold") == 3000 && stored("stage_clear_num") == 1 && stored("total_kill") == kAbsent);
    takeWarnings();
}

// Escape does nothing there, so closing the window is the way out.
TEST_F(Road, StageWonBeforeTheStoryPageIsPaidInFullThoughTheGameEndsThereAndItsResultsPayNothingMore) {
    keepStoreIn(storeFile());
    put("weapon1_purchase_count", 9);
    put("gold", 3000);
    put("stage_clear_num", 2);
    startStage(2);
    playByEarUntil("story/cg1.jpg");
    // Read from the file itself while the story page is still up: 3000 + 60 + 600 = 3660.
    EXPECT_TRUE(storedIn(storeFile(), "gold") == 3660 && storedIn(storeFile(), "stage_clear_num") == 3);
    EXPECT_EQ(storedIn(storeFile(), "total_kill"), 2);

    waitFor("story_next_select.png");
    tap("story_next_select.png");
    EXPECT_EQ(all("660").size(), 1U);
    // A second results screen shows the same award again, but the gold must stay at 3660.
    showResults();
    EXPECT_EQ(all("660").size(), 1U);
    EXPECT_EQ(storedIn(storeFile(), "gold"), 3660);
}

}  // namespace
}  // namespace nightlanterns
