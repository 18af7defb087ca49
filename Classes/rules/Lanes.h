#pragma once

#include <array>
#include <string_view>

namespace nightlanterns {

// The five directions that zombies come from.
enum class ZombieLane { Left = 1, LeftCenter, Center, CenterRight, Right };

inline constexpr std::array kLanes{ZombieLane::Left, ZombieLane::LeftCenter, ZombieLane::Center,
                                   ZombieLane::CenterRight, ZombieLane::Right};

template <class T>
struct PerLane : std::array<T, kLanes.size()> {
    constexpr T& operator[](ZombieLane lane) { return this->at(static_cast<int>(lane) - 1); }
    constexpr const T& operator[](ZombieLane lane) const { return this->at(static_cast<int>(lane) - 1); }
};

inline constexpr PerLane<float> kLanePan{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};

// Where a lane is when all five are in play, as a fraction of the screen's width.
inline constexpr PerLane<double> kLaneX{0.1, 0.3, 0.5, 0.7, 0.9};

// Under these the store keeps a copy of how far each lane's zombie has come.
inline constexpr PerLane<std::string_view> kProgressKey{"zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5"};

// The lanes that get zombies.
using LanePattern = PerLane<bool>;

}  // namespace nightlanterns
