#pragma once

#include <string>

#include "Classes/rules/Lanes.h"

namespace nightlanterns {

inline constexpr int kApproachClips = 10;  // of each length
inline constexpr std::string_view kHurtSound = "Sounds/male_hurt_sound.ogg";
inline constexpr std::string_view kTiredSound = "Sounds/stamina_down.ogg";
inline constexpr std::string_view kGameOverSound = "Sounds/game_over.ogg";

// `seconds` is 2 or 3, `number` 1 to 10. Every lane plays the same clips: only the pan tells them apart.
std::string approachClip(int seconds, int number);
std::string biteSound(ZombieLane lane, std::string_view extension = ".ogg");

// The approach clips, and the slash and bite sounds in the given format.
void preloadZombieSounds(std::string_view extension);

}  // namespace nightlanterns
