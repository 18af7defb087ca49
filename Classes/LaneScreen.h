#pragma once

#include "Classes/Screen.h"
#include "Classes/rules/Lanes.h"
#include "Classes/rules/RoundResult.h"

namespace nightlanterns {

// The clockwork under every screen on which zombies come. A lane is idle, or counts ticks of the
// spawn clock down to its next zombie, or has a zombie walking on a timer of its own until it bites
// or is killed.
class LaneScreen : public Layer {
protected:
    static constexpr int kIdle = -1;
    static constexpr int kBiteDamage = 10;

    // `restingProgress` is where a zombie's progress starts from.
    LaneScreen(Seconds spawnTick, float restingProgress);

    virtual LanePattern lanePattern() const = 0;
    // Ticks until a lane's next zombie.
    virtual int zombieRespawnSec() = 0;
    // A zombie sets out; returns the time between its steps.
    virtual Seconds onSpawn(ZombieLane lane) = 0;
    virtual void approachStep(ZombieLane lane) = 0;
    // The clock has stopped. Zombies that are walking go on.
    virtual void onDeath() = 0;

    void startSpawnClock();
    void stopSpawnClock();

    // Takes every zombie away and idles every lane; the next tick arms the pattern.
    void resetLanes();
    // Idles the lanes of the present pattern, before it changes; the next tick arms the new one.
    // A walking zombie goes on, and its end sets its lane counting again, in the pattern or not.
    void disarmLanes();
    // After a bite or a kill: the lane waits for its next zombie.
    void endApproach(ZombieLane lane);

    // How far the lane's zombie has come. The store gets a copy, but a full disk must not stop a zombie.
    float progress(ZombieLane lane) const { return _progress[lane]; }
    void setProgress(ZombieLane lane, float progress);

    // Stores the result and fades to the screen that reads it.
    void handOver(const RoundResult& result, ScenePtr (*createScene)(), Seconds fade);

    int health = 100;
    int _killCount = 0;
    int _swingCount = 0;
    PerLane<bool> _walking{};
    PerLane<int> _respawnCountdown{kIdle, kIdle, kIdle, kIdle, kIdle};
    PerLane<int> _approachStepCount{};
    PerLane<EffectId> _approachSoundId{};

private:
    void addZombie();
    void spawn(ZombieLane lane);
    void putAtRest(ZombieLane lane);

    void appear_LeftZombie() { approachStep(ZombieLane::Left); }
    void appear_Between_LeftAndCenterZombie() { approachStep(ZombieLane::LeftCenter); }
    void appear_CenterZombie() { approachStep(ZombieLane::Center); }
    void appear_Between_CenterAndRightZombie() { approachStep(ZombieLane::CenterRight); }
    void appear_RightZombie() { approachStep(ZombieLane::Right); }

    Seconds _spawnTick;
    float _restingProgress;
    PerLane<float> _progress{};
    bool _lanesArmed = false;
};

}  // namespace nightlanterns
