/*
 * Shows the stored result of the last game and offers the ways on from it. The constructor reads
 * the result and the stage, lays out four rows and the buttons that suit the outcome, then counts
 * the visit towards an advert and submits the best score. The buttons move through the scene
 * stack, relying on which screens lie below this one.
 */
#include "Classes/ResultScene.h"

#include "Classes/Config.h"
#include "Classes/HostBridge.h"
#include "Classes/StageModeScreen.h"
#include "Classes/rules/Difficulty.h"
#include "Classes/rules/Money.h"
#include "Classes/rules/RoundResult.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

// The stored best score is a number of kills, so 12 is shown as 1200. The 64-bit type makes the
// products in the rows 64-bit as well.
constexpr std::int64_t kScorePerKill = 100;
constexpr int kResultsPerAdvert = 4;

}  // namespace

ResultScene::ResultScene() : Screen("results_bg.jpg", BackKey::Silent) {
    const RoundResult result = loadRoundResult(settings());
    const int stage = currentStage(settings());
    // Paid when the game ended, with the rest of its result.
    const int award = coinAward(result, stage);
    logDebug("kill = %d swing = %d accumulate gold = %d", result.kills, result.swings, settings().get(kGold));
    logDebug("current_stage = %d", stage);

    addRow(0.72, "zombie_kills.png", result.kills, kRed);
    addRow(0.6, "just_scored.png", result.kills * kScorePerKill);
    addRow(0.48, "best_score.png", settings().get(kHighscore) * kScorePerKill);
    addRow(0.36, "coin_earned.png", award);

    // Clearing the last stage leaves nothing to go on to, so the main menu button stands alone in
    // the middle at 0.5. Otherwise it sits at 0.3, beside a button at 0.7.
    const bool storyIsOver = result.cleared && stage == kStages;
    if (!result.cleared) {
        addButton(0.7, "play_again", [this] { doRestart(); });
    } else if (!storyIsOver) {
        addButton(0.7, "next_stages", [this] { doNextStage(); });
    }
    addButton(storyIsOver ? 0.5 : 0.3, "go_to_main", [this] { doPopScene(); });

    show_fullAd();
    save_Score();
}

void ResultScene::addRow(double y, std::string_view caption, std::int64_t figure, Color color) {
    add<Sprite>({.at = kWindow.at(0.35, y), .z = 2}, caption);
    add<Label>({.at = kWindow.at(0.65, y), .z = 2, .anchor = {0.4f, 0}}, money_unit(figure),
               TextStyle{FontTable::kLabel, 40, color, Size{200, 50}});
}

void ResultScene::addButton(double x, std::string_view name, Button::Handler onTap) {
    add<Button>({.at = kWindow.at(x, 0.15), .z = 1}, buttonPair(name), std::move(onTap));
}

void ResultScene::doNextStage() {
    playClick();
    // If the new stage cannot be stored, the page stays open and the button can be tapped again.
    if (!settings().keep([] { return settings().add(kCurrentStage, 1); })) return;
    // After an odd stage its play screen lies right below. After an even one the story page is in the way.
    if (currentStage(settings()) % 2 == 0) {
        scenes().pop(*this);
    } else {
        pushWithFade(*this, StageModeScreen::createScene(), 0.0);
    }
}

void ResultScene::doRestart() {
    playClick();
    // The play screen below starts a new game when it is entered again, with the stage unchanged.
    scenes().pop(*this);
}

void ResultScene::show_fullAd() {
    bool due = false;
    const bool counted = settings().update(kAdCount, [&](int count) {
        // Stored counts 0, 1 and 2 become 1, 2 and 3. A count of 3 makes the advert due and goes
        // back to 0, so it comes on every fourth results screen.
        due = count >= kResultsPerAdvert - 1;
        return due ? 0 : count + 1;
    });
    // A count that stays where it is would bring the advert back on every results screen.
    if (counted && due) HostBridge::showFullAD();
}

void ResultScene::save_Score() { HostBridge::saveScore(Config::getHighScore()); }

}  // namespace nightlanterns
