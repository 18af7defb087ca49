/*
 * Offers the stage and survival modes, with buttons to go back or end the game. A mode button
 * stores level 1 and the mode flags, then pushes the chosen screen.
 */
#include "Classes/SelectModeScene.h"

#include "Classes/StageSelectScene.h"
#include "Classes/SurvivalModeScreen.h"
#include "Classes/rules/Settings.h"

namespace nightlanterns {

SelectModeScene::SelectModeScene() {
    addCloseButton(*this, 3);
    addBackground(*this, "select_mode_bg.jpg");
    add<Button>({.at = kWindow.at(0.3, 0.5), .z = 2}, buttonPair("stage_mode"), [this] { gotoGameScreen(true); });
    add<Button>({.at = kWindow.at(0.7, 0.5), .z = 2}, buttonPair("survival_mode"), [this] { gotoGameScreen(false); });
    addBackButton(*this, 0.9, [this] { doPopScene(); });
}

void SelectModeScene::gotoGameScreen(bool stageMode) {
    // Stored before the next screen is created, as its constructor may already read these
    // settings.
    settings().set(kLevel, 1);
    settings().set(kEasyMode, stageMode);
    settings().set(kStageMode, stageMode);
    pushWithFade(*this, stageMode ? StageSelectScene::createScene() : SurvivalModeScreen::createScene());
}

}  // namespace nightlanterns
