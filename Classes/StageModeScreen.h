#pragma once

#include "Classes/RoundScreen.h"

namespace nightlanterns {

// One stage, played from `current_stage`, `level` and `clear_kill` as they stand when the screen is
// entered. It is cleared by its kill quota. Up to stage 20 a zombie that can be slashed also shows
// as a silhouette, fainter from stage to stage.
class StageModeScreen final : public Screen<StageModeScreen, RoundScreen> {
public:
    StageModeScreen();

    void onEnter() override;

private:
    void game_init() override;
    Seconds onSpawn(ZombieLane lane) override;
    std::string beginApproach(ZombieLane lane) override;
    void onWalkingStep(ZombieLane lane, float progress) override;
    void onApproachEnded(ZombieLane lane) override;
    int biteZombieKind(ZombieLane lane) override;
    void onKill(ZombieLane lane) override;
    void onDeath() override;
    void GameOver() override;
    void StageClear();

    void logKind(ZombieLane lane) const;

    int _stage = 1;
    bool _lost = false;
    PerLane<Sprite*> _silhouette{};  // null on a lane that shows none in this stage
    PerLane<int> _zombieKind{};
};

}  // namespace nightlanterns
