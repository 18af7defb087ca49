/*
 * Drives the lanes with one spawn clock and a timer for each walking zombie. A tick arms the
 * pattern if needed, checks health and moves the countdowns; a lane found at 0 is spawned, and
 * from then on its own timer calls the subclass's approachStep. The subclass must call endApproach
 * after a bite or a kill, since that stops the timer and sets the lane counting again.
 */
#include "Classes/LaneScreen.h"

#include <utility>

namespace nightlanterns {
namespace {

constexpr std::string_view kSpawnClock = "addZombie";

// A lane's timer goes by the name of its progress key.
std::string_view approachTimer(ZombieLane lane) { return kProgressKey[lane]; }

}  // namespace

LaneScreen::LaneScreen(Seconds spawnTick, float restingProgress)
    : _spawnTick(spawnTick), _restingProgress(restingProgress) {}

void LaneScreen::startSpawnClock() {
    schedule(kSpawnClock, _spawnTick, [this] { addZombie(); });
}

void LaneScreen::stopSpawnClock() { unschedule(kSpawnClock); }

void LaneScreen::resetLanes() {
    for (const ZombieLane lane : kLanes) putAtRest(lane);
    _respawnCountdown.fill(kIdle);
    _lanesArmed = false;
}

void LaneScreen::disarmLanes() {
    const LanePattern pattern = lanePattern();
    for (const ZombieLane lane : kLanes) {
        if (pattern[lane]) _respawnCountdown[lane] = kIdle;
    }
    _lanesArmed = false;
}

void LaneScreen::endApproach(ZombieLane lane) {
    putAtRest(lane);
    _respawnCountdown[lane] = zombieRespawnSec();
}

void LaneScreen::setProgress(ZombieLane lane, float progress) {
    _progress[lane] = progress;
    settings().set(Setting<float>{kProgressKey[lane]}, progress);
}

void LaneScreen::handOver(const RoundResult& result, ScenePtr (*createScene)(), Seconds fade) {
    if (storeRoundResult(settings(), result)) return pushWithFade(*this, createScene(), fade);
    // The results screen would show the game before this one, and pay for it again.
    scenes().popToLevel(*this, MainMenuLevel);
}

void LaneScreen::addZombie() {
    // The flag goes up on the first tick after a reset or a disarming, so the countdowns are drawn
    // once and not on every tick.
    if (!std::exchange(_lanesArmed, true)) {
        const LanePattern pattern = lanePattern();
        for (const ZombieLane lane : kLanes) {
            if (pattern[lane]) _respawnCountdown[lane] = zombieRespawnSec();
        }
    }
    if (health <= 0) {
        // This makes it the last tick, so onDeath is called once. The loop below still runs, and a
        // lane at 0 sends out a final zombie.
        stopSpawnClock();
        onDeath();
    }
    // A count of 3 falls to 0 in three ticks, and the zombie sets out on the fourth. Idle lanes,
    // at -1, match neither branch.
    for (const ZombieLane lane : kLanes) {
        if (_respawnCountdown[lane] == 0) {
            spawn(lane);
        } else if (_respawnCountdown[lane] > 0) {
            --_respawnCountdown[lane];
        }
    }
}

void LaneScreen::spawn(ZombieLane lane) {
    // Indexed by lane, so the entries must keep the order of the lanes.
    static constexpr PerLane<void (LaneScreen::*)()> kApproachSteps{
        &LaneScreen::appear_LeftZombie, &LaneScreen::appear_Between_LeftAndCenterZombie,
        &LaneScreen::appear_CenterZombie, &LaneScreen::appear_Between_CenterAndRightZombie,
        &LaneScreen::appear_RightZombie};
    _walking[lane] = true;
    _respawnCountdown[lane] = kIdle;
    schedule(approachTimer(lane), onSpawn(lane), std::bind_front(kApproachSteps[lane], this));
}

void LaneScreen::putAtRest(ZombieLane lane) {
    unschedule(approachTimer(lane));
    _approachStepCount[lane] = 0;
    _walking[lane] = false;
    setProgress(lane, _restingProgress);
}

}  // namespace nightlanterns
