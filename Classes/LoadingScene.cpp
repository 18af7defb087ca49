/*
 * Counts the sheets as they finish and moves on to the play screen when two things are true: the
 * last sheet is in and the scene has been entered. Whichever comes second, loadingCallBack or
 * onEnter, calls goGameScene.
 */
#include "Classes/LoadingScene.h"

#include "Classes/StageModeScreen.h"
#include "Classes/SurvivalModeScreen.h"
#include "Classes/rules/Settings.h"

namespace nightlanterns {

LoadingScene::LoadingScene()
    : _labelLoading(addLoadingLabel(*this, "loading...", -20)), _labelPercent(addLoadingLabel(*this, "0 %", 20)) {
    add<Sprite>({.at = kCentre, .z = 1}, kPlaceholder);
    _loads = loadSheets([this] { loadingCallBack(); });
}

void LoadingScene::onEnter() {
    _entered = true;
    if (_numberOfLoadedSprites == kNumberOfSheets) goGameScene();
}

void LoadingScene::loadingCallBack() {
    // The cast to float keeps the fraction, which whole-number division would hold at 0 until the
    // last sheet. Two sheets of three would show as 66 %, since the later cast cuts off the rest.
    const float share = static_cast<float>(++_numberOfLoadedSprites) / kNumberOfSheets;
    _labelPercent.setText(std::to_string(static_cast<int>(share * 100)) + " %");
    if (_numberOfLoadedSprites != kNumberOfSheets) return;

    _labelLoading.removeFromParent();
    _labelPercent.removeFromParent();
    // With everything cached this is still the constructor, and there is no scene to replace yet.
    if (_entered) goGameScene();
}

void LoadingScene::goGameScene() {
    scenes().replace(*this,
                     settings().get(kStageMode) ? StageModeScreen::createScene() : SurvivalModeScreen::createScene());
}

}  // namespace nightlanterns
