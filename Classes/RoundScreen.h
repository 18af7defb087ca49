#pragma once

#include "Classes/PlayScreen.h"
#include "Classes/rules/Difficulty.h"

namespace nightlanterns {

// A play screen whose games count, which is to say a stage or a survival run. It plays by a
// difficulty level, with the player's own upgrades and weapons; the weapons wear, and death leads
// to the results.
class RoundScreen : public PlayScreen {
public:
    struct Mode {
        const LevelRules* (*levelRules)(int level);
        Color noWeaponTint;
    };

    explicit RoundScreen(const Mode& mode);

    void onExit() override;

protected:
    void game_init() override;
    LanePattern lanePattern() const final;
    int zombieRespawnSec() final;
    void onWalkingStep(ZombieLane lane, float progress) override;
    void zombieToHit(ZombieLane lane) final;
    PerLane<float> slashLengths(Vec2 from, Vec2 to) const override;
    void onDeath() override;

    virtual int biteZombieKind(ZombieLane lane);
    // The death sequence is over.
    virtual void GameOver() = 0;

    static void vibrate();

    int _level = 1;

private:
    void loadingCallBack();
    void setSpriteFrame() { _animations = PlayAnimations::fromSheets(); }

    void onSwingEnded() final;
    void setDurability(const Weapon& weapon);
    void brokenWeaponChange(const Weapon& broken);

    const LevelRules* levelRules() const { return _mode.levelRules(_level); }

    Mode _mode;
    int _numberOfLoadedSprites = 0;
    TextureLoads _sheetLoads;
};

}  // namespace nightlanterns
