#pragma once

#include "Classes/rules/LaneBands.h"
#include "engine/storage/SettingsStore.h"

namespace nightlanterns {

inline constexpr int kStages = 40;
inline constexpr int kTopStageLevel = 5;
inline constexpr int kTopSurvivalLevel = 7;

// A respawn countdown is `least` ticks of the spawn clock and a draw below `spread`.
struct RespawnDraw {
    int least, spread;
};

// What a difficulty level decides.
struct LevelRules {
    LanePattern pattern;
    const BandLayout* bands;
    PerLane<double> biteX;  // fractions of the screen's width
    RespawnDraw respawn;
};

// Null for a level that the mode does not have: no zombie comes then.
const LevelRules* stageLevelRules(int level);
const LevelRules* survivalLevelRules(int level);

struct StageDifficulty {
    int level;
    int clearKill;

    bool operator==(const StageDifficulty&) const = default;
};
StageDifficulty stageDifficulty(int stage);
bool storeStageDifficulty(SettingsStore& store, int stage);

// Within 1 to 40, whatever is stored.
int currentStage(SettingsStore& store);

// Whether this kill takes a survival run from `level` to the next.
bool raisesSurvivalLevel(int killCount, int level);

}  // namespace nightlanterns
