#pragma once

#include "Classes/RoundScreen.h"

namespace nightlanterns {

// The endless mode. Kills raise the level and give stamina back, and from level 4 zombies walk faster.
class SurvivalModeScreen final : public Screen<SurvivalModeScreen, RoundScreen> {
public:
    SurvivalModeScreen() : Screen(Mode{survivalLevelRules, kWhite}) {}

    void onEnter() override;

private:
    Seconds onSpawn(ZombieLane lane) override;
    std::string beginApproach(ZombieLane lane) override;
    PerLane<float> slashLengths(Vec2 from, Vec2 to) const override;
    void onKill(ZombieLane lane) override;
    void onDeath() override;
    void GameOver() override;
};

}  // namespace nightlanterns
