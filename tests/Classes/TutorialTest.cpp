/*
 * Plays the tutorial from the first Play to its end through taps, swipes and waits, and checks
 * what is drawn, what is heard and what the store holds afterwards. goToPage brings a case to its
 * page, and the case then skips, goes back, fights or opens the weapon dialog. A stored
 * install_first of 1 makes Play open the tutorial, so it has to be set before each entry. The two
 * drills gate Next: it leads on only after their zombies are dead.
 */
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

constexpr Vec2 kPrevious{154, 72};
constexpr Vec2 kSkip{640, 72};
constexpr Vec2 kNext{1126, 72};

class Tutorial : public GameTest {
protected:
    // From a new launch, by the first Play.
    void goToPage(int page) {
        // A finished run or a Skip from page 1 stores 0 here, so the 1 is put back on every call
        // and one case can enter several times. There is no step for page 4: goToPage(4) would
        // stop where goToPage(3) does.
        put("install_first", 1);
        launchToMenu();
        tap("play_non.png");
        if (page >= 2) tap(kNext);
        if (page >= 3) tap(kNext);
        if (page >= 5) {
            // Next does nothing on page 3 before this kill, so the order of kill and tap matters.
            kill(Center);
            tap(kNext);
        }
        if (page >= 6) {
            for (const ZombieLane lane : kLanes) kill(lane);
            tap(kNext);
        }
    }
    bool showsPage(const std::string& name) { return shown("tutorial_images/" + name + ".png"); }
};

TEST_F(Tutorial, IsPlayedFromTheFirstPlayToItsEnd) {
    put("weapon_num", 6);
    goToPage(1);
    EXPECT_TRUE(showsPage("text1") && !showsPage("previous_non") && !shown("KILLS:") && speaker.music.empty());
    tap(kNext);
    EXPECT_TRUE(showsPage("text2") && showsPage("next_select"));
    tap(kNext);
    EXPECT_TRUE(!showsPage("text2") && shown("choose_dagger.png"));
    tap(kNext);
    EXPECT_FALSE(showsPage("text3")) << "not before the kill";

    EXPECT_NEAR(waitFor("Now!!"), 2.6 + 2.1, 0.1);
    // As the second page teaches: with the Dagger only a swipe's first 300 cut, and more than 150 of them must
    // fall in the zombie's strip, here the middle half of the screen.
    press({0, 300});
    // The first 300 of this swipe are used up at x = 300, short of the strip, which starts at 320,
    // so none of it counts.
    for (float x = 80; x <= 1280; x += 80) move({x, 300});
    release({1280, 300});
    swipe({640, 300}, {640, 420});
    EXPECT_EQ(kills(), 0) << "across the whole screen, and a flick";
    swipe({640, 300}, {640, 450});
    EXPECT_EQ(kills(), 0) << "exactly 150";
    swipe({640, 300}, {640, 451});
    EXPECT_TRUE(kills() == 1 && !shown("Now!!"));
    advance(10);
    tap(kNext);
    EXPECT_NEAR(waitFor("tutorial_images/text4.png"), 3, 0.1);
    EXPECT_TRUE(shown("lv5.png"));

    for (const ZombieLane lane : kLanes) {
        waitForSnarl(lane);
        EXPECT_THAT(find("Now!!"), IsAt(1280 * kLaneX[lane], 432));
        slash(lane);
    }
    advance(10);
    tap(kNext);
    // One kill in the centre drill and one in each of the five lanes make 6.
    EXPECT_TRUE(showsPage("text5-1") && showsPage("text5-2") && shown("6"));
    EXPECT_EQ(stored("install_first"), 1);
    tap(kNext);
    EXPECT_TRUE(showsPage("text6") && !showsPage("text5-1") && !showsPage("skip_non") && !shown("KILLS:"));
    EXPECT_NEAR(waitFor("main.jpg"), 3, 0.1);

    EXPECT_FALSE(heard("male_hurt"));
    EXPECT_TRUE(stored("install_first") == 0 && stored("weapon_num") == 1 && stored("weapon1_purchase_count") == 1);
    EXPECT_TRUE(stored("weapon1_durability") == kAbsent && stored("total_kill") == kAbsent);
}

TEST_F(Tutorial, SkipLeavesFromEveryPageButCountsAsSeenOnlyFromTheFirst) {
    // Every visit adds one to weapon1_purchase_count, whichever page it ends on, so the five
    // visits expect 1 to 5 in turn.
    for (int visits = 1; const int page : {1, 2, 3, 5, 6}) {
        goToPage(page);
        tap(kSkip);
        EXPECT_TRUE(shown("main.jpg"));
        EXPECT_EQ(stored("install_first"), page == 1 ? 0 : 1) << page;
        EXPECT_EQ(stored("weapon1_purchase_count"), visits++);
    }
}

TEST_F(Tutorial, PreviousUndoesEachPage) {
    const struct {
        int from;
        const char* picture;
        const char* killsShown;
        // Pan of the 3sec clip heard after Previous, empty if no zombie comes. From page 5 the
        // centre drill starts over at 0 kills, and from page 6 the lane drill starts over at 1
        // kill with its leftmost zombie.
        std::optional<float> nextPan;
    } cases[] = {{2, "text1", nullptr, {}}, {3, "text2", nullptr, {}}, {5, "text_non", "0", 0}, {6, "text3", "1", -1}};
    for (const auto& [from, picture, killsShown, nextPan] : cases) {
        SCOPED_TRACE(from);
        goToPage(from);
        tap(kPrevious);
        EXPECT_TRUE(showsPage(picture) && !showsPage("text5-1"));
        EXPECT_TRUE(killsShown != nullptr ? shown(killsShown) : !shown("KILLS:"));
        // Clips heard on the way to the page must not count as the zombie that follows Previous.
        speaker.history.clear();
        advance(6.5);
        EXPECT_EQ(heard("3sec") ? std::optional(lastHeard("3sec").pan) : std::nullopt, nextPan);
        EXPECT_EQ(showsPage("text_non"), from == 5) << "the lane drill that was about to start never does";
    }
}

TEST_F(Tutorial, NextKeepsItsStateOnTheWayBackFromTheLaneDrill) {
    // Whether Next leads on is carried back to page 3: still shut when the lane drill was
    // unfinished, still open when every lane had been cleared.
    goToPage(5);
    tap(kPrevious);
    tap(kNext);
    EXPECT_FALSE(showsPage("text3"));

    goToPage(5);
    for (const ZombieLane lane : kLanes) kill(lane);
    tap(kPrevious);
    tap(kNext);
    EXPECT_TRUE(showsPage("text3"));

    tap("choose_dagger.png");
    EXPECT_EQ(screen().front().name, "tutorial_images/text3.png") << "the new page picture is behind the dialog";
}

TEST_F(Tutorial, PreviousTakesAwayAZombieThatHasOnlyJustSetOutOrIsAboutToBite) {
    for (const int page : {3, 5}) {
        for (const Seconds walked : {0.1, 2.5}) {
            goToPage(page);
            // Page 5 takes 3 seconds longer to start its drill. Now!! comes 2.1 seconds after a
            // zombie sets out, so a walk of 2.5 is 0.4 seconds into the time to strike.
            advance((page == 5 ? 3 : 0) + 2.6 + walked);
            speaker.history.clear();
            tap(kPrevious);
            EXPECT_FALSE(shown("Now!!"));
            advance(5);
            EXPECT_FALSE(heard("male_hurt")) << page << " " << walked;
        }
    }
}

TEST_F(Tutorial, TenthBiteEndsItWithoutVibrationOrResult) {
    goToPage(3);
    waitFor("main.jpg", 70);
    EXPECT_EQ(timesHeard("male_hurt"), 10);
    // Unlike a finished run, this ending leaves install_first at 1.
    EXPECT_TRUE(host.calls.empty() && stored("install_first") == 1 && stored("total_kill") == kAbsent);
}

TEST_F(Tutorial, DialogOffersFivePlainWeaponsAndFreezesThePageButtons) {
    put("weapon2_purchase_count", 1);
    put("weapon2_level", 20);
    put("weapon7_purchase_count", 1);
    goToPage(3);
    tap("choose_dagger.png");
    EXPECT_THAT(find("pop_dragon_claw_disabled1.png"), IsAt(640, 381.6));
    EXPECT_FALSE(shownLike("pop_flame"));
    tap(kSkip);
    tap(kPrevious);
    tap(Vec2{20, 300});
    EXPECT_TRUE(shown("KILLS:") && percentOf("stamina_bar.png") == 100);
    tap("pop_titan_claw_non1.png");
    tap("done_non.png");

    waitForSnarl(Center);
    // Both swipes end at 500, but this one spends one unit more before it reaches the strip, and
    // that unit decides. A longer reach from the stored level 20 would make it kill.
    swipe({149, 300}, {500, 300});
    EXPECT_EQ(kills(), 0) << "enchant levels do not count here";
    swipe({150, 300}, {500, 300});
    EXPECT_TRUE(heard("weapon2_slash"));
}

TEST_F(Tutorial, WatchedAgainItIsInThePlayersLanguageAndReturnsToTheOptions) {
    launchToMenu();
    tap("options_non.png");
    const std::pair<int, std::string> folders[] = {{2, "tutorial_ja"}, {3, "tutorial_zh"}, {4, "tutorial_images"}};
    for (const auto& [langCd, pages] : folders) {
        put("lang_cd", langCd);
        tap("watch_again_non.png");
        EXPECT_TRUE(shown(pages + "/text1.png"));
        tap(kSkip);
    }
    tap("watch_again_non.png");
    back();
    tap("popup_go_to_main_non.png");
    EXPECT_TRUE(shown("main.jpg"));
}

}  // namespace
}  // namespace nightlanterns
