/*
 * Checks what the host's calls do to the store, the sound and the running game, how a launch fails
 * and seeds its draws, and how a popup takes touches. The tests drive the game by taps and bridge
 * calls, then read the results back from the stored values, the recorded host calls, the speaker
 * and the log. The aliases of GameTest only give each group of tests its own suite name.
 */
#include <climits>

#include "Classes/UIPopupWindow.h"
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

using Bridge = GameTest;

TEST_F(Bridge, GrantsAddUpAndStopAtTheLimit) {
    HostBridge bridge(store());
    // Gold counts from 2000 while nothing is stored, so this leaves -500: a negative amount is not
    // stopped at zero.
    bridge.addMoney(-2500);
    EXPECT_EQ(stored("gold"), -500);
    // The first grant only reaches INT_MAX - 500; the second would pass the limit.
    for (int i = 0; i < 2; ++i) bridge.addMoney(INT_MAX);
    EXPECT_EQ(stored("gold"), INT_MAX);

    for (int i = 0; i < 2; ++i) bridge.addLottery();
    EXPECT_EQ(stored("random_box_purchase_count"), 6);
    // One below the limit, so that the award must stop there and not wrap round to a negative
    // count.
    put("random_box_purchase_count", INT_MAX - 1);
    bridge.addLottery();
    EXPECT_EQ(stored("random_box_purchase_count"), INT_MAX);
}

TEST_F(Bridge, OnlyAnExactCodeSetsTheLanguage) {
    HostBridge bridge(store());
    // The cases share one store, so their order matters: "EN" is not matched and leaves the 2 of
    // "ja", and "en_GB" leaves the 3 of "zh".
    const std::pair<const char*, int> cases[] = {{"ja", 2}, {"EN", 2}, {"zh", 3}, {"en_GB", 3}, {"", 3}, {"en", 1}};
    for (const auto& [code, langCd] : cases) {
        bridge.setLangcd(code);
        EXPECT_EQ(stored("lang_cd"), langCd) << code;
    }
    EXPECT_EQ(std::ranges::count(debugLog, "########## Nothing ##########"), 3);
}

TEST_F(Bridge, OnlyTheHostPausesAudioAndEndsTheGame) {
    launchToMenu();
    // Starts an effect, so that the checks below cover effects as well as music.
    tap("ranking_non.png");
    application().onEnterBackground(engine());
    EXPECT_TRUE(!speaker.musicPaused && sounding("main_button4"));
    application().bridge().bgmPause();
    EXPECT_TRUE(speaker.musicPaused && !sounding("main_button4"));
    application().onEnterForeground(engine());
    application().bridge().bgmResume();
    EXPECT_TRUE(!speaker.musicPaused && sounding("main_button4"));

    back();
    EXPECT_FALSE(engine().hasEnded());
    application().bridge().menuClose();
    EXPECT_TRUE(engine().hasEnded());
    // The game has ended, so this tap adds no second "startRank" to the host's calls.
    tap("ranking_non.png");
    EXPECT_THAT(host.calls, ElementsAre("startRank", "appFinish"));

    // The host may still call once the game is gone; these calls need only return.
    quit();
    application().bridge().bgmPause();
    application().bridge().menuClose();
}

using StartUp = GameTest;

TEST_F(StartUp, FailsWhenTheFirstSceneCannotBeBuilt) {
    EXPECT_THROW(launch([] { return nullptr; }), std::runtime_error);
}

TEST_F(StartUp, SeedsTheDrawsFromTheTime) {
    const auto firstDrawAt = [&](std::time_t time) {
        wallClock = time;
        launch();
        return dice().below(INT_MAX);
    };
    EXPECT_EQ(firstDrawAt(5), firstDrawAt(5));
    EXPECT_NE(firstDrawAt(5), firstDrawAt(6));
}

using Popup = GameTest;

TEST_F(Popup, IsModalReportsItsButtonsTagAndMayCloseInItsCallback) {
    launchToMenu();
    std::vector<int> results;
    auto popup = UIPopupWindow::onBoard("weapon_buy_board.png", [&](UI_PopupWindowBase& sender) {
        // Closes before the result is read, so the popup must outlive its own closing until the
        // callback returns.
        sender.closePopup();
        results.push_back(sender.getResult());
    });
    popup->addButton(buttonPair("confirm"), {130, 0}, "Title", 1);
    popup->setBackgroundImagePosition({640, 396});
    popup->setBackgroundImage(std::make_shared<Sprite>("coin.png"));
    popup->addButton(buttonPair("cancel"), {-150, -152}, "", 2);
    popup->setMessageString("Message");
    popup->showPopup(&scenes().running()->layer());
    EXPECT_EQ(popup->getResult(), 0);
    // Gives up the test's own pointer: from here the shown popup has to be kept alive without it.
    popup.reset();

    EXPECT_THAT(find("Title"), IsAt(770, 360));
    // The board's position plus the button's offset: 640 - 150 = 490 and 396 - 152 = 244.
    EXPECT_THAT(find("cancel_non.png"), IsAt(490, 244));
    EXPECT_THAT(screen().back(), IsAt(640, 380));
    // The board already serves as the background, so the second image is refused with a line in
    // the log.
    EXPECT_FALSE(shown("coin.png"));
    EXPECT_THAT(debugLog, Contains("Already BackgroundImage"));

    // Neither a tap on the menu beneath nor a touch that slides off a button may have an effect.
    // Once the popup has closed, the same menu button works again.
    tap("ranking_non.png");
    swipe({770, 360}, {770, 600});
    EXPECT_TRUE(results.empty() && host.calls.empty());
    tap("cancel_non.png");
    tap("ranking_non.png");
    EXPECT_THAT(results, ElementsAre(2));
    EXPECT_THAT(host.calls, ElementsAre("startRank"));
}

TEST_F(Popup, WithoutOwnerOrImageLiesOverTheSceneWithButtonsAtTheirOffsets) {
    launchToMenu();
    const auto popup = UIPopupWindow::create(nullptr, nullptr);
    popup->addButton(buttonPair("done"), {130, 300}, "", 4);
    popup->showPopup(nullptr);
    // With no board to count from, the offset is itself the place in the scene.
    tap(Vec2{130, 300});
    EXPECT_EQ(popup->getResult(), 4);
}

}  // namespace
}  // namespace nightlanterns
