/*
 * Lays out the stage buttons and, on each entry, reads the stored frontier again to decide which
 * can be pressed and how they look. Pressing one stores the stage and its difficulty, then fades
 * to the round, which takes its setup from those settings.
 */
#include "Classes/StageSelectScene.h"

#include "Classes/StageModeScreen.h"
#include "Classes/rules/Difficulty.h"
#include "Classes/rules/Settings.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

constexpr int kColumns = 8;
constexpr Color kLockedGrey{100, 100, 100};

}  // namespace

StageSelectScene::StageSelectScene() : Screen("stages_bg.jpg", BackKey::Silent) {
    // Eight to a row, filled from the top: stage 10 is column 1, row 1, so it sits at 0.227, 0.603
    // of the window. The tag carries the stage number to openStage.
    for (int stage = 1; stage <= kStages; ++stage) {
        const int column = (stage - 1) % kColumns;
        const int row = (stage - 1) / kColumns;
        auto& button = add<Button>(
            {.at = kWindow.at(0.123 + 0.104 * column, 0.746 - 0.143 * row), .z = 2, .tag = stage},
            ButtonPictures{"cleared.png", "select.png", "locked.png"}, [this, stage] { gotoGameScreen(stage); });
        auto& number = button.add<Label>({.at = button.size().at(0.5, 0.5)}, std::to_string(stage), labelStyle(30));
        _stages.push_back({&button, &number});
    }
}

void StageSelectScene::onEnter() {
    logDebug("### onEnter ###");
    openStage(settings().get(kStageClearNum));
}

void StageSelectScene::onExit() { logDebug("### onExit ###"); }

void StageSelectScene::openStage(int frontier) {
    // One past the last stage means that all are cleared.
    const bool known = frontier >= 1 && frontier <= kStages + 1;
    for (const auto& [button, number] : _stages) {
        const int stage = button->tag();
        const bool open = known && stage <= frontier;
        // Stage 1 can be pressed even when the frontier is out of range, though its number is then
        // grey.
        button->setEnabled(open || stage == 1);
        button->setNormalPicture(stage == frontier ? "current.png" : "cleared.png");
        number->setColor(open ? kWhite : kLockedGrey);
    }
}

void StageSelectScene::gotoGameScreen(int stage) {
    logDebug("Item1 Select");
    audio().playEffect("Sounds/select_stage_sound.ogg");
    // Both writes must succeed before the round is pushed, or it would start with another stage's
    // values.
    const bool stored = settings().keep(
        [stage] { return settings().set(kCurrentStage, stage) && storeStageDifficulty(settings(), stage); });
    if (stored) pushWithFade(*this, StageModeScreen::createScene());
}

}  // namespace nightlanterns
