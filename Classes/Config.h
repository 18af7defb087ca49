#pragma once

#include "Classes/rules/Settings.h"
#include "engine/Engine.h"

namespace nightlanterns {

// The best kill count of one game, as the host is told it.
class Config {
public:
    static int getHighScore() { return highScore = settings().get(kHighscore); }

    static inline int highScore = 0;  // as last read
};

}  // namespace nightlanterns
