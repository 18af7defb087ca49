#pragma once

#include <optional>

#include "engine/storage/SettingsStore.h"

namespace nightlanterns {

// How a game ended, as a play screen leaves it in the store for the results screen.
struct RoundResult {
    int kills = 0;
    int swings = 0;
    std::optional<bool> stageMode{};  // survival leaves it as the mode menu wrote it
    bool cleared = false;
};

// One transaction, with the best score, the coin award and, after a stage clear, the next stage's
// unlock and difficulty. Kept until it can be stored, while another program holds the store.
bool storeRoundResult(SettingsStore& store, const RoundResult& result);

// A clear outside stage mode reads as no clear.
RoundResult loadRoundResult(SettingsStore& store);

// Never negative, and never beyond 32 bits.
int coinAward(const RoundResult& result, int stage);

}  // namespace nightlanterns
