/*
 * Plays survival runs by ear and checks how the levels rise, what is paid and what is stored.
 * Lanes are told apart by the pan of the approach sounds and speeds by the clip name, so the tests
 * read the level out of the speaker's history. Much depends on when a sound was heard: times are
 * noted first and the history is then searched from there on. Other tests cover a store that
 * refuses writes or is held by another program.
 */
#include <set>

#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

class Survival : public GameTest {
protected:
    // Runs here go up to hundreds of kills, so weapons and health are stocked to last.
    Survival() {
        put("weapon1_purchase_count", 20);
        put("health_level", 10);
    }

    void playUntilKill(int count) {
        playByEar([&] { return kills() >= count; }, 1000);
    }
    // Where the approaches since that time came from.
    std::set<float> pansSince(Seconds time, std::string_view clip) const {
        std::set<float> pans;
        for (const Heard& sound : speaker.history) {
            // Strictly later, so a sound heard at the very moment of a rise still belongs to the
            // level before.
            if (sound.time > time && sound.name.find(clip) != std::string::npos) pans.insert(sound.pan);
        }
        return pans;
    }
};

TEST_F(Survival, RunRisesThroughEveryLevelPaysAndStartsAgainAtTheFirst) {
    put("stamina_level", 2);
    put("stage_mode", 1);
    startSurvival();
    // The kills are totals since the start of the run, not per level: the first level ends at 6,
    // the second at 25. The banner is that of the level then reached. The rows without one stay on
    // the fifth level and check that no further banner comes.
    const struct {
        int kills;
        std::string_view clip;
        std::set<float> pans;
        const char* banner;
    } levels[] = {
        {6, "3sec", {0}, "lv2.png"},
        {25, "3sec", {-1, 1}, "lv3.png"},
        {50, "3sec", {-1, 0, 1}, "lv4.png"},
        {80, "2sec", {-1, -0.5, 0.5, 1}, "lv5.png"},
        {160, "2sec", {-1, -0.5, 0, 0.5, 1}, nullptr},
        {300, "2sec", {-1, -0.5, 0, 0.5, 1}, nullptr},
        {320, "2sec", {-1, -0.5, 0, 0.5, 1}, nullptr},
    };
    for (const auto& [quota, clip, pans, banner] : levels) {
        SCOPED_TRACE(quota);
        const Seconds start = now();
        playUntilKill(quota);
        std::set<float> heardFrom = pansSince(start, clip);
        if (quota == 80) heardFrom.erase(0);  // may linger from level 3
        EXPECT_EQ(heardFrom, pans);
        const Seconds rise = now();
        // Keeps playing for a quarter of a second, so the banner has time to appear without a
        // zombie getting through.
        playByEar([&] { return now() > rise + 0.25; });
        EXPECT_TRUE(banner != nullptr ? shown(banner) : !shownLike("lv"));
    }
    EXPECT_FALSE(heard("male_hurt"));

    // Nobody slashes from here on, so the zombies bite until the run ends.
    waitFor("results_bg.jpg");
    settle();
    EXPECT_EQ(stored("total_kill"), 320);
    // The pay of 107,519 is added to the starting 2,000.
    EXPECT_TRUE(shown("107,519") && stored("gold") == 109'519 && stored("stage_mode") == 0);
    EXPECT_EQ(std::ranges::count(host.calls, "setVibration"), 11) << "ten bites, and death";

    tap("play_again_non.png");
    const Seconds again = now();
    advance(20);
    // The Center lane alone is heard for 20 seconds, which is the first level and not the one last
    // reached.
    EXPECT_EQ(pansSince(again, "center_zombie"), std::set<float>{0});
    EXPECT_TRUE(shown("0"));
}

TEST_F(Survival, DoesNotStartUnlessItsLevelAndModeAreStored) {
    keepStoreIn(storeFile());
    put("level", 6);
    put("stage_mode", 1);
    for (const std::string key : {"level", "stage_mode"}) {
        refuseWrites(key);
        startSurvival();
        EXPECT_EQ(scenes().level(), MainMenuLevel) << key;
        // Lifts the refusal before the next round, so that one key at a time is refused. After
        // both rounds the old values must still be there, including that of the key which could
        // have been written.
        runSql(storeFile(), "DROP TRIGGER refuse_" + key);
    }
    EXPECT_TRUE(stored("level") == 6 && stored("stage_mode") == 1);
    startSurvival();
    EXPECT_TRUE(stored("level") == 1 && stored("stage_mode") == 0 && scenes().level() > MainMenuLevel);
    takeWarnings();
}

TEST_F(Survival, GameWhileAnotherProgramHoldsTheStoreStartsAtTheFirstLevelAndIsStoredOnceItLetsGo) {
    keepStoreIn(storeFile());
    put("level", 6);
    put("stage_mode", 1);
    put("gold", 100);
    put("highscore", 2);
    put("install_first", 0);
    launchToMenu();
    {
        // Held until the end of this block, so the whole run up to its results takes place while
        // the file cannot be written.
        const OutsideLock lock(storeFile());
        startSurvival();
        playUntilKill(3);
        // The file still says level 6, so the run must not take its level from there.
        EXPECT_EQ(pansSince(0, "zombie"), std::set<float>{0}) << "the first level";
        waitFor("results_bg.jpg", 600);
        settle();
        EXPECT_TRUE(shown("240") && shown("300"));
    }
    // One frame after the release has to be enough to write what was waiting. The checks read the
    // file itself: 100 + 240 = 340 gold, and 3 kills beat the high score of 2.
    frame();
    EXPECT_TRUE(storedIn(storeFile(), "gold") == 340 && storedIn(storeFile(), "highscore") == 3);
    EXPECT_TRUE(storedIn(storeFile(), "level") == 1 && storedIn(storeFile(), "stage_mode") == 0);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("another program holds the store")));
}

TEST_F(Survival, LateLevelsBringZombiesSooner) {
    put("stamina_level", 10);
    startSurvival();
    // From a kill to the lane's next first step: the countdown and a step of 0.2 s.
    const auto longestWait = [&](int untilKill) {
        // Skips 11 seconds, so waits of up to 10 that began under the previous pace are over
        // before measuring starts.
        const Seconds start = now() + 11;
        playUntilKill(untilKill);
        std::map<float, Seconds> last;
        Seconds longest = 0;
        for (const Heard& sound : speaker.history) {
            if (sound.time < start || sound.name.find("2sec") == std::string::npos) continue;
            // Compares two approaches in the same lane. Other lanes run on their own and would
            // make the gap look shorter.
            if (last.contains(sound.pan)) longest = std::max(longest, sound.time - last[sound.pan]);
            last[sound.pan] = sound.time;
        }
        // Takes off the part of the gap that is not countdown, which leaves the 10, 9 and 8
        // seconds expected below.
        return longest - 1.45;
    };
    playUntilKill(80);
    EXPECT_NEAR(longestWait(160), 10, 0.3);
    EXPECT_NEAR(longestWait(300), 9, 0.3);
    EXPECT_NEAR(longestWait(400), 8, 0.3);
}

TEST_F(Survival, EveryTwentiethKillRefillsStaminaAndStopsTheWarning) {
    startSurvival();
    // 19 kills at 0.5 leave 0.5 of the 10, low enough for the warning. The twentieth kill fills
    // the bar again.
    playUntilKill(19);
    EXPECT_TRUE(heard("stamina_down"));
    EXPECT_EQ(percentOf("stamina_bar.png"), 0.5);
    playUntilKill(20);
    EXPECT_EQ(percentOf("stamina_bar.png"), 10);
    // Forgets the earlier warnings, so one heard now would have sounded after the refill.
    speaker.history.clear();
    advance(5);
    EXPECT_FALSE(heard("stamina_down"));
}

TEST_F(Survival, CenterZombieWalkingAtTheRiseToLevelFourKeepsComingAndCanBeKilled) {
    put("stamina_level", 10);
    startSurvival();
    // One kill short of the rise at 50, so the next slash decides the moment of it.
    playUntilKill(49);
    // Let zombies pass until a side one can be killed while a Center one is walking.
    const auto walkedFor = [&](float pan) {
        Seconds time = kNever;
        for (const Heard& sound : speaker.history) {
            if (sound.pan == pan && sound.name.find("3sec") != std::string::npos) time = now() - sound.time;
        }
        return time;
    };
    // Waits for a Center zombie less than 1.5 seconds into its walk, too early to be killed, while
    // a side one is about 2 seconds in and can be. The Center one is then still walking when the
    // level rises.
    advanceUntil(
        [&] { return walkedFor(0) < 1.5 && (std::abs(walkedFor(-1) - 2) < 0.1 || std::abs(walkedFor(1) - 2) < 0.1); });
    slash(std::abs(walkedFor(-1) - 2) < 0.1 ? Left : Right);
    ASSERT_EQ(kills(), 50);

    const Seconds rise = now();
    // The new level has no Center lane of its own, so a Center approach with the faster clip shows
    // that the old zombie goes on at the new pace.
    playByEar([&] { return pansSince(rise, "2sec").contains(0); }, 20);
    const int bites = timesHeard("male_hurt");
    playByEar([&] { return now() > rise + 40; });
    // 40 seconds without another bite show that the Center zombie can be killed after the rise as
    // well.
    EXPECT_EQ(timesHeard("male_hurt"), bites);
}

TEST_F(Survival, HasNoSilhouettesNoRedAlertAndLeavesTheMusicVolume) {
    put("weapon1_purchase_count", 0);
    startSurvival();
    EXPECT_EQ(speaker.musicVolume, 0.7f);
    waitForSnarl(Center);
    EXPECT_FALSE(shownLike("silhouette"));
    slash(Center);
    EXPECT_EQ(kills(), 1) << "the first touch of a game still slashes";
    advance(0.6);
    // White here, where the same alert in a stage is red.
    EXPECT_EQ(find("alert_no_more_weapons.png").color, kWhite);
}

TEST_F(Survival, LeftCenterZombieSwellsEveryEffect) {
    put("stamina_level", 10);
    startSurvival();
    playUntilKill(50);
    waitForApproach(LeftCenter);
    const auto volume = [&] {
        const auto* channel =
            std::ranges::find(speaker.channels, -0.5f, [](const auto& each) { return each.effect.pan; });
        return channel->effect.volume;
    };
    EXPECT_EQ(volume(), 1);
    // The volume has to drop from 1 to 0.2 within a quarter of a second.
    advanceUntil([&] { return volume() == 0.2f; }, 0.25);
}

}  // namespace
}  // namespace nightlanterns
