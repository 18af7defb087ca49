/*
 * Plays stages in simulated time with simulated touches and checks pictures, sounds, bars and
 * stored results. A test stores its values, starts a stage, waits for a sound or picture that
 * tells where a zombie is in its walk, and then slashes or lets it bite. Timing is therefore
 * measured from such events and not from the start of the game. The later tests cover
 * interruptions by dialog, popup and back key, refused writes, values out of range, and the cost
 * of a frame.
 */
#include <climits>
#include <set>

#include "Classes/StageModeScreen.h"
#include "tests/support/GameTest.h"

// Provided by the sanitizer runtime, so the test program has to be linked with a sanitizer that
// has these hooks.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),  // NOLINT
                                                         void (*)(const volatile void*));

namespace nightlanterns {
namespace {

constexpr std::string_view kHurt = "male_hurt_sound.ogg";
constexpr std::string_view kTired = "stamina_down.ogg";
constexpr std::string_view kApproach = "center_zombie_3sec";
constexpr Vec2 kWeaponButton{730, 684};

class StagePlay : public GameTest {
protected:
    // Gives the tests a stock of weapon 1, so those that say nothing about weapons do not start
    // with bare hands.
    StagePlay() { put("weapon1_purchase_count", 3); }

    // Touches that cost stamina and wear, and slash nothing.
    void flail(int times) {
        for (int i = 0; i < times; ++i) tap(Vec2{20, 20});
    }
    // Counts from the moment of the call, so an earlier occurrence does not end the wait. Calling
    // it twice in a row measures the time between two occurrences.
    Seconds waitToHear(std::string_view sound) {
        const int before = timesHeard(sound);
        return advanceUntil([&] { return timesHeard(sound) > before; });
    }
    // With stored values that the stage grid would have put right.
    void startAsStored() {
        launchToMenu();
        push(StageModeScreen::createScene());
        settle();
    }
};

TEST_F(StagePlay, ZombieShowsAtItsSeventhStepAndBitesAtItsTenth) {
    put("health_level", 3);
    startStage(5);
    waitForApproach(Center);
    // A step takes 0.3 seconds. From the first step to the seventh are six steps, 1.8 seconds, and
    // three more to the tenth make the 0.9 below.
    EXPECT_NEAR(advanceUntil([&] { return shownLike("silhouette"); }), 1.8, 1e-6);
    EXPECT_EQ(screen().back().name, "health.png") << "the display stays in front";
    EXPECT_NEAR(waitToHear(kHurt), 0.9, 1e-6);
    EXPECT_FALSE(shownLike("silhouette"));
    EXPECT_TRUE(shownLike("zombie_") && shown("hit1.png"));
    // Health level 3 fills the bar to 30, and one bite takes 10.
    EXPECT_EQ(percentOf("health_bar.png"), 20);
    EXPECT_THAT(host.calls, ElementsAre("setVibration"));

    // With vibration switched off in the middle of the game, the second bite must hurt without
    // another call to the host.
    put("vibration_value", 0);
    waitToHear(kHurt);
    EXPECT_EQ(host.calls.size(), 1U);
    advance(0.8);
    EXPECT_FALSE(shownLike("zombie_") || shownLike("hit"));
}

TEST_F(StagePlay, LevelDecidesLanesBannerAndWhereBitesShowAndStageTheSilhouettes) {
    put("health_level", 10);
    const struct {
        int stage;
        std::set<float> pans;
        // On a screen 1280 wide these are shares of 0.25, 0.17, 0.13 and 0.1: the more lanes there
        // are, the closer the outer one lies to the edge.
        float leftBiteX;
        int opacity;
    } cases[] = {{9, {-1, 1}, 320, 153},
                 {20, {-1, 0, 1}, 217.6f, 51},
                 {25, {-1, -0.5, 0.5, 1}, 166.4f, 0},
                 {33, {-1, -0.5, 0, 0.5, 1}, 128, 0}};
    for (int level = 2; const auto& [stage, pans, leftBiteX, opacity] : cases) {
        SCOPED_TRACE(stage);
        startStage(stage);
        waitFor("lv" + std::to_string(level++) + ".png", 1);
        // Drops what was heard before the banner, so the lanes counted below belong to the stage
        // under test.
        speaker.history.clear();
        // Stays 0 when no silhouette is drawn, so an expected 0 covers both an invisible one and
        // none.
        int opacitySeen = 0;
        float leftmostBite = 1280;
        // Samples 13 seconds in steps of 0.1, long enough for zombies of the different lanes to
        // walk and bite. Health level 10 keeps the player alive meanwhile.
        for (int i = 0; i < 130; ++i) {
            advance(0.1);
            for (const Drawn& drawn : screen()) {
                if (drawn.name.starts_with("silhouette")) opacitySeen = drawn.color.a;
                if (drawn.name.starts_with("zombie_")) leftmostBite = std::min(leftmostBite, drawn.centre().x);
            }
        }
        std::set<float> pansHeard;
        for (const Heard& sound : speaker.history) {
            if (sound.name.find(kApproach) != std::string::npos) pansHeard.insert(sound.pan);
        }
        EXPECT_EQ(pansHeard, pans);
        EXPECT_EQ(opacitySeen, opacity);
        EXPECT_NEAR(leftmostBite, leftBiteX, 0.1);
        back();
        tap("popup_go_to_main_non.png");
    }
}

TEST_F(StagePlay, OnlyALongEnoughSwipeInTheBandInTimeAndWithinReachKills) {
    put("health_level", 10);
    put("weapon1_level", 1);
    startStage(8);
    waitForApproach(Center);
    // The silhouette appears 1.8 seconds into the approach. At 1.6 a slash comes too early; the
    // 0.2 added below reaches the moment from which it counts.
    advance(1.6);
    slash(Center);
    EXPECT_EQ(kills(), 0) << "too early";
    advance(0.2);
    // The band of the Center lane begins at x = 320, so of this swipe of 120 exactly 100 lie
    // inside, and more than 100 are needed.
    swipe({300, 300}, {420, 300});
    EXPECT_EQ(kills(), 0) << "exactly 100 in the band";
    swipe({100, 300}, {431, 300});
    EXPECT_EQ(kills(), 0) << "one beyond the reach of 330";
    // From 100 to 430 is exactly the reach of 330, which still kills, with 110 of it inside the
    // band. The swipe before was 331 long.
    swipe({100, 300}, {430, 300});
    EXPECT_TRUE(heard("weapon1_slash.ogg") && shown("1") && shownLike("blood/"));
    EXPECT_FALSE(sounding(kApproach));
    advance(1);
    EXPECT_FALSE(heard(kHurt));
}

TEST_F(StagePlay, TouchThatGoesOnKillsTheNextZombieAsItSetsOut) {
    startStage(8);
    waitForSnarl(Center);
    press({640, 200});
    // 110 downwards or upwards inside the band is enough for the first kill. The finger then stays
    // down.
    move({640, 310});
    waitForApproach(Center);
    // One unit of movement is enough, because the touch has already covered its distance. A new
    // touch would have to cover it again.
    move({640, 311});
    EXPECT_EQ(kills(), 2);
}

TEST_F(StagePlay, TrailAndSwingSoundsFollowTheWeaponAndStopAtItsReach) {
    put("weapon_num", 3);
    startStage(8);
    press({100, 100});
    for (float x = 105; x <= 600; x += 5) {
        move({x, 100});
        // The steps of 5 are exact in a float, so this comparison does hit 110.
        if (x == 110) {
            EXPECT_EQ(timesHeard("weapon3_swing"), 1);
        }
    }
    EXPECT_EQ(timesHeard("weapon3_swing"), 2);
    const Rect tip = all("w2.png").back().bounds;
    // The finger went on to 600, but the trail ends at 495, 395 from where the touch began.
    EXPECT_EQ(tip.at(1, 0), (Vec2{495, 80}));
    advance(0.75);
    EXPECT_FALSE(shown("w2.png"));
}

TEST_F(StagePlay, CancelledTouchCostsNothingAndLeavesNothingToTheNext) {
    startStage(1);
    press({20, 20});
    // A path of 500 that is cancelled must cost no stamina, and its length must not be added to
    // the next touch.
    move({20, 600});
    cancelTouch();
    EXPECT_EQ(percentOf("stamina_bar.png"), 10);
    kill(Center);
    EXPECT_EQ(kills(), 1);
}

TEST_F(StagePlay, StageIsClearedTwoAndAHalfSecondsAfterTheLastKill) {
    startStage(1);
    flail(2);
    kill(Center);
    EXPECT_NEAR(waitFor("alert_stage_cleared.png"), 1.0, 2 * kFrame);
    // The 1.0 seconds until the banner and these 1.5 make up the two and a half after the kill.
    EXPECT_NEAR(advanceUntil([] { return scenes().isChanging(); }), 1.5, 2 * kFrame);
    const std::pair<const char*, int> result[] = {
        {"total_kill", 1}, {"highscore", 1},  {"swing_num", 3},       {"stage_mode", 1},         {"clear_flag", 1},
        {"level", 1},      {"clear_kill", 2}, {"stage_clear_num", 2}, {"weapon1_durability", 47}};
    for (const auto& [key, value] : result) EXPECT_EQ(stored(key), value) << key;
}

TEST_F(StagePlay, DeathShowsTheGameOverTextsInTurn) {
    // The stored number counts from 0, so 4 selects the fifth and last text, and the next death
    // goes back to the first.
    put("gameover_num", 4);
    startStage(1);
    for (const char* text : {"gameover_text5.png", "gameover_text1.png"}) {
        waitToHear("game_over.ogg");
        EXPECT_TRUE(shownLike("game_over"));
        EXPECT_NEAR(waitFor(text), 2.2, 2 * kFrame);
        EXPECT_NEAR(advanceUntil([] { return scenes().isChanging(); }), 1.6, 2 * kFrame);
        settle();
        EXPECT_TRUE(stored("clear_flag") == 0 && stored("swing_num") == 1 && stored("gold") == 2000);
        tap("play_again_non.png");
    }
}

TEST_F(StagePlay, KillDuringTheDeathSequenceCountsButCannotClearTheStage) {
    startStage(17);
    // One kill is now enough for the stage, so a kill after the death would clear it if the death
    // did not rule that out.
    put("clear_kill", 1);
    waitToHear("game_over.ogg");
    advanceUntil([&] { return shownLike("silhouette"); }, 3);
    for (const ZombieLane lane : {Left, Center, Right}) slash(lane);
    ASSERT_GE(kills(), 1);
    advance(10);
    EXPECT_TRUE(shown("play_again_non.png"));
    // How many lanes have a zombie in reach at that moment is left open, so the pay is worked out
    // from the kills made, 30 for each.
    EXPECT_EQ(stored("gold"), 2000 + 30 * kills());
    EXPECT_EQ(stored("stage_clear_num"), 17);
}

TEST_F(StagePlay, TiredWarningStartsAtFivePercentAndNothingIsKilledAtNone) {
    put("health_level", 10);
    startStage(8);
    // Ten touches at 0.5 bring the stamina from 10 to 5, which is not yet enough for the warning.
    // The eleventh touch starts it.
    flail(10);
    advance(3);
    EXPECT_FALSE(heard(kTired));
    flail(1);
    EXPECT_NEAR(waitToHear(kTired), 2, 2 * kFrame);
    EXPECT_NEAR(waitToHear(kTired), 2, 1e-6);
    EXPECT_EQ(stored("stamina_down"), 1);
    flail(12);
    // 23 touches were made, but the stamina of 10 is used up at 0.5 a touch, and the weapon stops
    // wearing after 19.
    EXPECT_EQ(stored("weapon1_durability"), 50 - 19);
    kill(Center);
    EXPECT_EQ(kills(), 0);
}

TEST_F(StagePlay, TiredWarningThatHasNotSoundedYetEndsWithTheGame) {
    startStage(1);
    flail(10);
    waitForSnarl(Center);
    // Starts the 2 seconds before the first warning. The kill right after it clears the stage,
    // which takes 2.5 seconds, so a warning still pending would sound before the results.
    flail(1);
    slash(Center);
    playByEarUntil("results_bg.jpg");
    tap("next_stages_non.png");
    advance(4);
    EXPECT_FALSE(heard(kTired));
}

TEST_F(StagePlay, BrokenWeaponIsAnnouncedAndReplacedUntilThereIsNone) {
    put("health_level", 10);
    put("weapon_num", 4);
    put("weapon4_purchase_count", 1);
    // With no durability left, the next touch breaks the weapon. It is the last of its kind, so
    // the game falls back to weapon 1.
    put("weapon4_durability", 0);
    put("weapon1_purchase_count", 1);
    put("weapon1_durability", 0);
    startStage(8);
    flail(1);
    advance(0.5);
    EXPECT_TRUE(heard("weapon4_broken") && shown("alert_broken_ghostblade.png") && shown("choose_dagger.png"));
    // Weapon 1 has no durability left either, yet the first touch with it must not break it. After
    // the second it is gone.
    flail(1);
    EXPECT_FALSE(heard("weapon1_broken"));
    flail(1);
    advance(0.6);
    EXPECT_EQ(find("alert_no_more_weapons.png").color, kRed);
    kill(Center);
    EXPECT_EQ(kills(), 0);
    // Two touches at 0.5 account for the drop from 10 to 9.
    EXPECT_EQ(percentOf("stamina_bar.png"), 9) << "bare hands cost nothing";
}

TEST_F(StagePlay, BreakAndResultAreEachStoredWholeOrNotAtAll) {
    keepStoreIn(storeFile());
    put("weapon_num", 2);
    put("weapon2_purchase_count", 1);
    put("weapon2_durability", 0);
    startStage(1);
    // One refused key is enough to test a whole group of writes: the broken weapon keeps its count
    // and durability, and neither the cleared stage nor the total of kills is stored.
    for (const char* key : {"weapon_num", "clear_kill", "zombie_3"}) refuseWrites(key);
    kill(Center);
    advance(4);
    EXPECT_TRUE(stored("weapon2_purchase_count") == 1 && stored("weapon2_durability") == 0 && !heard("broken"));
    EXPECT_TRUE(stored("stage_clear_num") == 1 && stored("total_kill") == kAbsent);
    EXPECT_TRUE(shown("main.jpg")) << "and no results of an earlier game";
    takeWarnings();
}

TEST_F(StagePlay, DialogPutsOnlyAPickOfThisOpeningInHand) {
    put("weapon7_purchase_count", 2);
    put("weapon7_level", 23);
    put("weapon2_level", 7);
    // A pick left over from before. Confirming without a new pick must not put weapon 4 in hand.
    put("selected_weapon", 4);
    startStage(8);
    tap(kWeaponButton);
    EXPECT_TRUE(shown("pop_dagger_current1.png") && shown("3") && shown("2"));
    EXPECT_FALSE(shown("Stage 8")) << "the title would lie over the weapons";
    tap("pop_titan_claw_disabled2.png");
    tap("pop_flame_sword_non3.png");
    // The pick is stored counting from 0, so weapon 7 becomes 6.
    EXPECT_TRUE(heard("weapon7_select") && shown("pop_dagger_non1.png") && stored("selected_weapon") == 6);
    tap("cancel_non.png");
    EXPECT_TRUE(shown("Stage 8"));
    tap(kWeaponButton);
    // The pick made before the cancel must be forgotten, so confirming here changes nothing.
    tap("done_non.png");
    EXPECT_TRUE(shown("choose_dagger.png") && stored("weapon_num") == kAbsent);

    tap(kWeaponButton);
    tap("pop_flame_sword_non3.png");
    tap("done_non.png");
    EXPECT_TRUE(shown("choose_blaze_blade.png"));
    waitForSnarl(Center);
    // 1,970 long and so just within the reach of 1,980. It costs the same 0.5 stamina as a short
    // swipe.
    swipe({-700, 300}, {1270, 300});
    EXPECT_TRUE(heard("weapon7_slash")) << "with a reach of 1,980";
    EXPECT_EQ(percentOf("stamina_bar.png"), 9.5);
}

TEST_F(StagePlay, NothingMovesSoundsOrDiesUntilDialogAndPopupAreBothClosed) {
    startStage(1);
    waitForSnarl(Center);
    tap(kWeaponButton);
    swipe({640, 100}, {640, 300});
    back();
    // The host pausing and resuming the sound must not bring back the approach that the dialog has
    // silenced.
    application().bridge().bgmPause();
    application().bridge().bgmResume();
    EXPECT_FALSE(sounding(kApproach));
    // Closes the popup, but the dialog is still open, so the game must stay stopped for the 5
    // seconds that follow.
    tap("resume_non.png");
    advance(5);
    EXPECT_TRUE(!sounding(kApproach) && !heard(kHurt) && kills() == 0);
    EXPECT_EQ(percentOf("stamina_bar.png"), 10);

    tap("close_non.png");
    EXPECT_TRUE(sounding(kApproach));
    // The bite comes as if no time had passed while the game was stopped: the zombie takes only
    // the rest of its walk.
    EXPECT_NEAR(waitToHear(kHurt), 0.85, 0.06);
}

TEST_F(StagePlay, BackKeyUnderAHeldFingerOpensOnePopupAndStopsTheSwipe) {
    put("pause_on", 1);
    startStage(1);
    EXPECT_EQ(stored("pause_on"), 0);
    const Vec2 pauseButton = find("pause_non.png").centre();
    // The back key opens the popup while a finger rests on the pause button. Neither lifting the
    // finger nor the second back key may open another.
    press(pauseButton);
    back();
    release(pauseButton);
    back();
    EXPECT_EQ(all("resume_non.png").size(), 1U);
    EXPECT_EQ(stored("pause_on"), 1);
    tap("resume_non.png");

    waitForSnarl(Center);
    press({640, 100});
    back();
    // 200 through the Center lane would kill if the touch begun before the popup still counted.
    move({640, 300});
    EXPECT_EQ(kills(), 0);
}

TEST_F(StagePlay, GoToMainAbandonsTheGameAndItsSoundsAndLeavesTheEngineRunning) {
    startStage(1);
    waitForApproach(Center);
    tap(kWeaponButton);
    back();
    tap("popup_go_to_main_non.png");
    // Leaving must silence the game but not the button just tapped, and must lift the pause, or
    // the menu would stand still.
    EXPECT_TRUE(shown("main.jpg") && sounding("button_sound") && !scenes().isPaused());

    startStage(1);
    back();
    tap("resume_non.png");
    EXPECT_FALSE(sounding(kApproach));

    // One frame before the stage would have been cleared.
    kill(Center);
    advance(2.5 - 2 * kFrame);
    back();
    tap("popup_go_to_main_non.png");
    // The kill was made, but the game was left before its end, so neither gold nor a cleared stage
    // is stored.
    EXPECT_TRUE(shown("main.jpg") && stored("gold") == kAbsent && stored("stage_clear_num") == 1);
}

TEST_F(StagePlay, GameEndsAlthoughItsSheetsAreLateOrMissing) {
    for (const bool late : {true, false}) {
        launchToMenu();
        loadsHeld = late;
        decoder.unreadable = late ? "" : "/1.png";
        startStage(2);
        advanceUntil([&] { return shownLike("silhouette"); });
        slash(Center);
        // The kill counts even though the picture for it is not there to be drawn.
        EXPECT_TRUE(shown("1") && !shownLike("blood/1"));
        waitFor("hit1.png");
        EXPECT_FALSE(shownLike("zombie_"));
        EXPECT_NEAR(advanceUntil([] { return scenes().isChanging(); }), 3.9, 2 * kFrame);
        settle();
        back();
        // Late sheets arrive after the game was left, so their loading must cope with a game that
        // is gone.
        loadsHeld = false;
        advance(1);
    }
    EXPECT_EQ(takeWarnings().size(), 14U);
}

TEST_F(StagePlay, StoredNumbersOutOfRangeAreHarmless) {
    // As weapon numbers, 0 and 8 lie just outside the range of 1 to 7, and the other two are the
    // ends of int.
    for (const int value : {INT_MIN, 0, 8, INT_MAX}) {
        for (const char* key : {"weapon_num", "current_stage", "gameover_num", "weapon1_level"}) put(key, value);
        // A valid level and quota let the first game run, so the other bad values are tried in
        // play. The second game gets the bad level.
        put("level", 1);
        put("clear_kill", 5);
        startAsStored();
        speaker.history.clear();
        kill(Center);
        EXPECT_TRUE(shown("1") && !heard("slash")) << "a silent kill with " << value;
        waitFor("gameover_text1.png");

        put("level", value);
        startAsStored();
        speaker.history.clear();
        slash(Center);
        advance(15);
        // Without a valid level no zombie may set out, and 15 seconds would be long enough to hear
        // one.
        EXPECT_FALSE(heard(kApproach));
    }
}

TEST_F(StagePlay, NoFileIsDecodedInAFrameOfTheGame) {
    put("weapon_num", 5);
    // One each of two weapons with little durability, so that both can break in the course of the
    // game.
    put("weapon5_purchase_count", 1);
    put("weapon5_durability", 3);
    put("weapon1_purchase_count", 1);
    put("weapon1_durability", 8);
    startStage(17);
    waitForApproach(Center);
    // Cleared once the game is running, since decoding while the stage starts is allowed.
    decodedInFrames.clear();
    tap(kWeaponButton);
    back();
    tap("resume_non.png");
    tap("done_non.png");
    playByEar([&] { return heard("game_over.ogg"); });
    // Stops just short of the change to the results, which comes 2.2 + 1.6 = 3.8 seconds after the
    // sound of the game over. What the next scene loads is not counted.
    advance(3.7);
    // Makes sure that breaking, tiredness and bites did take place, as the empty list would
    // otherwise say little about them.
    EXPECT_TRUE(heard("broken") && heard(kTired) && heard(kHurt));
    EXPECT_THAT(decodedInFrames, IsEmpty());
}

TEST_F(StagePlay, MovementAllocatesNothing) {
    // Static because the hooks are plain function pointers, and a lambda that captures cannot be
    // turned into one.
    static int allocations = 0;
    startStage(33);
    waitForSnarl(Center);
    press({250, 300});
    // The first movements are made before counting starts, so that what they set up once is not
    // counted.
    for (const float x : {252.0f, 254.0f}) move({x, 300});
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    for (const float x : {260.0f, 270.0f, 280.0f}) {
        // Goes straight to the engine, so that allocations by the test's own helpers do not count.
        engine().input().touchMoved({x, 300});
        engine().update(0);
    }
    // Copied before the check, because the check itself may allocate and the hooks are still
    // installed.
    const int counted = allocations;
    EXPECT_EQ(counted, 0);
}

}  // namespace
}  // namespace nightlanterns
