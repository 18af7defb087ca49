#pragma once

#include <array>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace nightlanterns {

// The game's one random generator: the sequence of lrand48 after srand48, on state of its own so
// that no library in the process can disturb it.
class Random {
public:
    using WallClock = std::function<std::time_t()>;

    explicit Random(WallClock now) : _now(std::move(now)) { seedFromTime(); }

    void seedFromTime() {
        const std::time_t seed = _now();
        _state = {0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
    }

    // A fresh draw, from 0 to bound - 1.
    int below(int bound) { return static_cast<int>(nrand48(_state.data()) % bound); }

    // One of the choices, by a fresh draw.
    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[below(static_cast<int>(choices.size()))];
    }

private:
    WallClock _now;
    std::array<unsigned short, 3> _state{};
};

}  // namespace nightlanterns
