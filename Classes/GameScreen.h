#pragma once

#include "Classes/LaneScreen.h"
#include "Classes/play/SwipeTrail.h"
#include "engine/scene/ProgressBar.h"

namespace nightlanterns {

// The older, simpler play screen: one endless round, with health but no stamina, wear or pause. A
// zombie bites at its fourth step, and after its third is killed by three movements of the finger
// inside its band. Nothing in the game opens it.
class GameScreen final : public Screen<GameScreen, LaneScreen> {
public:
    GameScreen() : Screen(1.0, 0.2f) {}

    void onEnter() override { game_init(); }

private:
    void game_init();
    void addDisplay();

    LanePattern lanePattern() const override;
    int zombieRespawnSec() override;
    Seconds onSpawn(ZombieLane lane) override;
    void approachStep(ZombieLane lane) override;
    void bite(ZombieLane lane);
    void removeZombie(ZombieLane lane);
    void onDeath() override;
    void GameOver();
    void doPopScene() { scenes().pop(*this); }

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void updateBandFlags(float x);
    void addMotionStreakPoint(Vec2 point);

    int _level = 1;
    PerLane<int> _moveCount{};
    PerLane<bool> _inBand{};
    SwipeTrail _trail;
    int _trailPointLimit = 0;
    Label* _killLabel = nullptr;
    Label* _levelLabel = nullptr;
    ProgressBar* _healthBar = nullptr;
};

}  // namespace nightlanterns
