/*
 * Tunes the shared round for endless play: spawning, approach sounds and slash measuring depend on
 * the level, which kills raise. Death vibrates the device before the base class handles it, and
 * the round ends by handing its counts to the result scene.
 */
#include "Classes/SurvivalModeScreen.h"

#include "Classes/ResultScene.h"
#include "Classes/play/Effects.h"
#include "Classes/play/ZombieSounds.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

constexpr int kFirstFastLevel = 4;
constexpr Seconds kFastStepInterval = 0.2;

constexpr int kKillsPerRefill = 20;
constexpr float kStaminaRefill = 10;

}  // namespace

void SurvivalModeScreen::onEnter() {
    logDebug("### SurvivalModeScreen - onEnter ###");
    RoundScreen::onEnter();
}

Seconds SurvivalModeScreen::onSpawn(ZombieLane /*lane*/) {
    return _level >= kFirstFastLevel ? kFastStepInterval : kStepInterval;
}

std::string SurvivalModeScreen::beginApproach(ZombieLane /*lane*/) {
    // Switches at the same level as the step interval in onSpawn, so the clip and the walking
    // speed change together.
    return approachClip(_level >= kFirstFastLevel ? 2 : 3, 1 + dice().below(kApproachClips));
}

PerLane<float> SurvivalModeScreen::slashLengths(Vec2 from, Vec2 to) const {
    PerLane<float> lengths = RoundScreen::slashLengths(from, to);
    // Level 4 has no Center band, but a Center zombie that was walking at the rise keeps its lane alive.
    if (_level == 4 && inStrikeWindow(ZombieLane::Center)) {
        lengths[ZombieLane::Center] = splitSegment(kCenterThird, from, to)[ZombieLane::Center];
    }
    return lengths;
}

void SurvivalModeScreen::onKill(ZombieLane /*lane*/) {
    // Refills come at kills 20, 40, 60 and so on, before the level check, so one kill can bring
    // both.
    if (_killCount % kKillsPerRefill == 0) {
        setStamina(stamina + kStaminaRefill);
        stopTiredWarning();
    }
    if (raisesSurvivalLevel(_killCount, _level)) {
        disarmLanes();
        // Raised first, so the banner shows the new level.
        showLevelBanner(*_overlay, ++_level);
    }
}

void SurvivalModeScreen::onDeath() {
    vibrate();
    RoundScreen::onDeath();
}

void SurvivalModeScreen::GameOver() {
    handOver({.kills = _killCount, .swings = _swingCount}, ResultScene::createScene, 0.5);
}

}  // namespace nightlanterns
