/*
 * Stores the outcome of a game and works out its coins. Storing writes the result, opens the next
 * stage after a clear, then reads the result back and pays from that, so the award follows the
 * same values that the results screen loads.
 */
#include "Classes/rules/RoundResult.h"

#include <algorithm>
#include <limits>

#include "Classes/rules/Difficulty.h"
#include "Classes/rules/Settings.h"

namespace nightlanterns {
namespace {

// Only a clear of the highest open stage moves that mark. Replaying an earlier one just sets the
// difficulty of the stage after it. The current stage stays as it was, so the award still counts
// the stage just cleared.
bool openNextStage(SettingsStore& store) {
    const int stage = currentStage(store);
    const bool wasFrontier = store.get(kStageClearNum) == stage;
    return (!wasFrontier || store.set(kStageClearNum, stage + 1)) && storeStageDifficulty(store, stage + 1);
}

// Must stay single precision, which pays some runs one coin less: 3,431 for 33 kills.
float survivalAward(int kills) {
    // Whole tens only: 25 kills give a multiplier of 1.2 and 2,400 coins.
    const int tens = kills / 10;
    const auto multiplier = static_cast<float>(1.0 + tens * 0.1);
    return static_cast<float>(kills * 80.0) * multiplier;
}

}  // namespace

bool storeRoundResult(SettingsStore& store, const RoundResult& result) {
    return store.keep([&] {
        store.set(kTotalKill, result.kills);
        if (result.kills > store.get(kHighscore)) store.set(kHighscore, result.kills);
        store.set(kSwingNum, std::max(result.swings, 1));
        if (result.stageMode) store.set(kStageMode, *result.stageMode);
        store.set(kClearFlag, result.cleared);
        if (result.cleared && !openNextStage(store)) return false;
        // Paid with the rest, as a game may end before the results screen shows it.
        return store.add(kGold, coinAward(loadRoundResult(store), currentStage(store)));
    });
}

RoundResult loadRoundResult(SettingsStore& store) {
    const bool stageMode = store.get(kStageMode);
    return {store.get(kTotalKill), store.get(kSwingNum), stageMode, stageMode && store.get(kClearFlag)};
}

// In stage mode 10 kills and a clear of stage 5 give 300 + 1,500 = 1,800 coins.
int coinAward(const RoundResult& result, int stage) {
    const int kills = std::max(result.kills, 0);
    const double stageAward = kills * 30.0 + (result.cleared ? stage * 300.0 : 0.0);
    const double award = result.stageMode.value_or(false) ? stageAward : survivalAward(kills);
    // Capped while still a double, because converting a value too large for an int is undefined.
    return static_cast<int>(std::min<double>(award, std::numeric_limits<int>::max()));
}

}  // namespace nightlanterns
