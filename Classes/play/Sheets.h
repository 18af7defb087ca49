#pragma once

#include <array>

#include "Classes/common/Style.h"

// The sprite sheets of the play screens, and how they are cut into animations.
namespace nightlanterns {

// By zombie kind.
inline constexpr std::array<std::string_view, 10> kZombieSheets{
    "zombie_hand/1.png", "zombie_hand2/1.png", "zombie_man/1.png",     "zombie_man2/1.png",  "zombie_man3/1.png",
    "zombie_man4/1.png", "zombie_man5/1.png",  "zombie_monster/1.png", "zombie_woman/1.png", "zombie_woman2/1.png"};
inline constexpr std::array<std::string_view, 3> kBloodSheets{"blood/1.png", "blood/2.png", "blood/3.png"};
inline constexpr std::array<std::string_view, 3> kGameOverSheets{"game_over1/1.png", "game_over2/1.png",
                                                                 "game_over3/1.png"};
inline constexpr int kZombieKinds = kZombieSheets.size();

// All of the above, and the placeholder.
inline constexpr int kNumberOfSheets = 1 + kZombieSheets.size() + kBloodSheets.size() + kGameOverSheets.size();

using TextureLoads = std::vector<std::shared_ptr<TextureCache::Load>>;

// Loads them in the background. `completion` runs once for each: at once for those that are cached.
TextureLoads loadSheets(const std::function<void()>& completion);

inline constexpr int kLoadingLabelTag = 999;

// In the middle of the screen, raised by `rise`.
Label& addLoadingLabel(Node& screen, std::string_view text, float rise);

struct PlayAnimations {
    std::vector<Animation> bite;
    std::vector<Animation> blood;
    std::vector<Animation> gameOver{};

    // From every sheet, all of which are to be in the cache.
    static PlayAnimations fromSheets();
    // As many and as long, but showing nothing: for a game whose sheets have not arrived yet.
    static PlayAnimations blank();
    // Three zombies and three splashes, decoded on the spot.
    static PlayAnimations forTutorial();
};

}  // namespace nightlanterns
