/*
 * Turns a stage number or a survival level into rules of play, by looking them up in tables held
 * in level order. A stage first becomes a level and a kill goal, which can be written to the
 * settings store for the game that follows. Survival builds on the stage rows, changes the respawn
 * draw of the first and adds two with a narrower draw, and moves up by kill count.
 */
#include "Classes/rules/Difficulty.h"

#include <algorithm>

#include "Classes/rules/Settings.h"

namespace nightlanterns {
namespace {

constexpr int kStagesPerLevel = 8;

// clang-format off
constexpr std::array<LevelRules, kTopStageLevel> kStageLevels{{
    {{false, false, true,  false, false}, &kCenterBand, kLaneX,                        {20, 10}},
    {{true,  false, false, false, true},  &kHalves,     {0.25, 0.3,  0.5, 0.7,  0.75}, {30, 20}},
    {{true,  false, true,  false, true},  &kThirds,     {0.17, 0.3,  0.5, 0.7,  0.83}, {30, 30}},
    {{true,  true,  false, true,  true},  &kQuarters,   {0.13, 0.37, 0.5, 0.63, 0.88}, {70, 30}},
    {{true,  true,  true,  true,  true},  &kFifths,     kLaneX,                        {60, 40}},
}};
// clang-format on

constexpr LevelRules withRespawn(LevelRules rules, RespawnDraw respawn) {
    rules.respawn = respawn;
    return rules;
}

constexpr std::array<LevelRules, kTopSurvivalLevel> kSurvivalLevels{
    withRespawn(kStageLevels[0], {20, 20}),
    kStageLevels[1],
    kStageLevels[2],
    kStageLevels[3],
    kStageLevels[4],
    withRespawn(kStageLevels[4], {60, 30}),
    withRespawn(kStageLevels[4], {60, 20}),
};

// The kills that end survival levels 1 to 6.
constexpr std::array kSurvivalRises{6, 25, 50, 80, 160, 300};

const LevelRules* find(std::span<const LevelRules> levels, int level) {
    return level >= 1 && level <= std::ssize(levels) ? &levels[level - 1] : nullptr;
}

}  // namespace

const LevelRules* stageLevelRules(int level) { return find(kStageLevels, level); }

const LevelRules* survivalLevelRules(int level) { return find(kSurvivalLevels, level); }

// Stage 8 gives level 1 and 8 kills, stage 9 gives level 2 and 18 kills. The cap matters for stage
// 41, which clearing stage 40 asks for: it would otherwise be level 6.
StageDifficulty stageDifficulty(int stage) {
    const int level = std::min((stage - 1) / kStagesPerLevel + 1, kTopStageLevel);
    return {level, level == 1 ? stage : 2 * stage};
}

bool storeStageDifficulty(SettingsStore& store, int stage) {
    const StageDifficulty difficulty = stageDifficulty(stage);
    return store.set(kLevel, difficulty.level) && store.set(kClearKill, difficulty.clearKill);
}

int currentStage(SettingsStore& store) { return std::clamp(store.get(kCurrentStage), 1, kStages); }

// The count must equal the threshold, so the caller has to ask at every kill: level 2 rises at 25,
// not at 26. The level is tested first because at() throws outside the table.
bool raisesSurvivalLevel(int killCount, int level) {
    return level >= 1 && level < kTopSurvivalLevel && killCount == kSurvivalRises.at(level - 1);
}

}  // namespace nightlanterns
