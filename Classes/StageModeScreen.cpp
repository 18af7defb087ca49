/*
 * Runs one stage of the round: it loads the stage number, shows silhouettes on up to three lanes,
 * and ends in a clear or a loss. The zombie's kind is drawn when an approach begins, shown while
 * the lane is in its strike window, and used again for the bite, so the player sees and meets the
 * same zombie. Kills are checked against the stored quota, and a death flag keeps a dying round
 * from also being cleared. Either ending hands the round's counts to the next scene.
 */
#include "Classes/StageModeScreen.h"

#include "Classes/ResultScene.h"
#include "Classes/StoryScene.h"
#include "Classes/play/Effects.h"
#include "Classes/play/ZombieSounds.h"
#include "Classes/rules/Settings.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

using enum ZombieLane;

// One for every four stages; after these the player has only their ears.
struct SilhouetteLook {
    std::uint8_t opacity;
    PerLane<double> x;
};
constexpr int kStagesPerLook = 4;
constexpr SilhouetteLook kSilhouetteLooks[] = {
    {255, {0.25, 0, 0.5, 0, 0.75}}, {204, {0.25, 0, 0.5, 0, 0.75}},  {153, {0.25, 0, 0.5, 0, 0.75}},
    {102, {0.25, 0, 0.5, 0, 0.75}}, {51, {0.165, 0, 0.5, 0, 0.825}},
};

// Indexed by zombie kind, and several kinds may share a picture: kinds 0 and 2 both show
// silhouette1.png, kinds 1 and 6 both show silhouette5.png.
constexpr std::array<int, kZombieKinds> kSilhouetteOfKind{1, 5, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::string_view kRestPicture = "test_non2.png";

std::string silhouettePicture(int kind) { return "silhouette" + std::to_string(kSilhouetteOfKind.at(kind)) + ".png"; }

}  // namespace

StageModeScreen::StageModeScreen() : Screen(Mode{stageLevelRules, kRed}) {
    preloadZombieSounds(".mp3");
    for (int kind = 0; kind < kZombieKinds; ++kind) preloadPictures({silhouettePicture(kind)});
    audio().setMusicVolume(0.2f);
}

void StageModeScreen::onEnter() {
    logDebug("### onEnter ###");
    RoundScreen::onEnter();
}

void StageModeScreen::game_init() {
    RoundScreen::game_init();
    _stage = currentStage(settings());
    _lost = false;

    // Null marks a lane without a silhouette, and the other methods test for it, so every lane
    // starts null. Stage 4 gives index 0 and stage 5 gives index 1; stage 21 gives index 5, past
    // the table, so all lanes stay null.
    _silhouette = {};
    if (const int index = (_stage - 1) / kStagesPerLook; index < std::ssize(kSilhouetteLooks)) {
        const SilhouetteLook& look = kSilhouetteLooks[index];
        for (const ZombieLane lane : {Left, Center, Right}) {
            // Behind the heads-up display, in front of the weapon dialog.
            _silhouette[lane] = &add<Sprite>({.at = kWindow.at(look.x[lane], 0.5), .z = 1}, kRestPicture);
            _silhouette[lane]->setOpacity(look.opacity);
        }
    }
    showLevelBanner(*_overlay, _level);
    showStageTitle(*_overlay, _stage);
}

Seconds StageModeScreen::onSpawn(ZombieLane lane) {
    static constexpr PerLane<const char*> kNames{"Left", "Between_Left and Center", "Center",
                                                 "Between_center and right", "Right"};
    logDebug("%s_zombie_respawn!!", kNames[lane]);
    return kStepInterval;
}

std::string StageModeScreen::beginApproach(ZombieLane lane) {
    if (_silhouette[lane] != nullptr) {
        // Drawn once per approach and kept, since both the silhouette and the bite read it later.
        _zombieKind[lane] = dice().below(kZombieKinds);
        logKind(lane);
    }
    return approachClip(3, 1 + dice().below(kApproachClips));
}

void StageModeScreen::onWalkingStep(ZombieLane lane, float progress) {
    RoundScreen::onWalkingStep(lane, progress);
    if (_silhouette[lane] == nullptr || !inStrikeWindow(lane)) return;
    _silhouette[lane]->setPicture(silhouettePicture(_zombieKind[lane]));
    logKind(lane);
}

void StageModeScreen::onApproachEnded(ZombieLane lane) {
    if (_silhouette[lane] != nullptr) _silhouette[lane]->setPicture(kRestPicture);
}

// The zombie that bites is the one that was seen.
int StageModeScreen::biteZombieKind(ZombieLane lane) {
    return _silhouette[lane] != nullptr ? _zombieKind[lane] : RoundScreen::biteZombieKind(lane);
}

void StageModeScreen::onKill(ZombieLane /*lane*/) {
    // The test is for equality, so kills beyond the quota cannot clear the stage a second time.
    if (_lost || _killCount != settings().get(kClearKill)) return;
    // The clock is also what notices death, so from here the stage cannot be lost.
    stopSpawnClock();
    stopTiredWarning();
    showStageCleared(*_overlay, [this] { StageClear(); });
}

void StageModeScreen::onDeath() {
    // Set before the base class acts, so that a kill arriving after death no longer counts as a
    // clear.
    _lost = true;
    RoundScreen::onDeath();
}

void StageModeScreen::GameOver() {
    handOver({.kills = _killCount, .swings = _swingCount, .stageMode = true}, ResultScene::createScene, 1.0);
}

// Even stages pass through the story page first: stage 6 goes to StoryScene, stage 7 straight to
// ResultScene.
void StageModeScreen::StageClear() {
    handOver({.kills = _killCount, .swings = _swingCount, .stageMode = true, .cleared = true},
             _stage % 2 == 0 ? StoryScene::createScene : ResultScene::createScene, 0.5);
}

void StageModeScreen::logKind(ZombieLane lane) const {
    static constexpr PerLane<const char*> kNames{"left", "", "center", "", "right"};
    logDebug("%s Random = %d", kNames[lane], _zombieKind[lane]);
}

}  // namespace nightlanterns
