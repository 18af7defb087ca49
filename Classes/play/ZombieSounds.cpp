/*
 * Builds the paths of the zombie clips and preloads them through the same helpers, so a bite is
 * found preloaded if it is played with the extension given here.
 */
#include "Classes/play/ZombieSounds.h"

#include "Classes/rules/Weapons.h"
#include "engine/Engine.h"

namespace nightlanterns {

std::string approachClip(int seconds, int number) {
    return "Sounds/center_zombie/center_zombie_" + std::to_string(seconds) + "sec_" + std::to_string(number) + ".mp3";
}

// The lane's enum value is part of the file name, so renumbering the lanes would change which clip
// plays.
std::string biteSound(ZombieLane lane, std::string_view extension) {
    return "Sounds/zombie_bite/zombie_bite_sound" + std::to_string(static_cast<int>(lane)) + std::string(extension);
}

void preloadZombieSounds(std::string_view extension) {
    for (const int seconds : {2, 3}) {
        for (int number = 1; number <= kApproachClips; ++number) audio().preloadEffect(approachClip(seconds, number));
    }
    for (const Weapon& weapon : kWeapons) audio().preloadEffect(weapon.slashSound(extension));
    for (const ZombieLane lane : kLanes) audio().preloadEffect(biteSound(lane, extension));
}

}  // namespace nightlanterns
