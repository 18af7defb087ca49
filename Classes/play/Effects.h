#pragma once

#include "Classes/common/Style.h"
#include "Classes/rules/Weapons.h"

// What flashes up during a game. Each removes itself when it is over, so that a long run stays as
// fast as a short one.
namespace nightlanterns {

inline constexpr int kGameOverTexts = 5;

// `x` is a fraction of the screen's width. A narrow bite leaves room for the other lanes.
void showBite(Node& overlay, const Animation& bite, double x, bool narrow);
void showBlood(Node& overlay, const Animation& blood, Vec2 point, int degrees);
void showTiredFlash(Node& overlay);

void showBrokenAlert(Node& overlay, const Weapon& weapon);
void showNoWeaponAlert(Node& overlay, Color tint);

// Only levels 2 to 5 have one.
void showLevelBanner(Node& overlay, int level);
void showStageTitle(Node& overlay, int stage);

// `then` runs after 2.5 s.
void showStageCleared(Node& overlay, std::function<void()> then);
// `text` is 0 to 4; `then` runs after 3.8 s.
void showGameOver(Node& overlay, const Animation& gameOver, int text, std::function<void()> then);

// Every picture that the above may ask for.
std::vector<std::string> effectPictures();

}  // namespace nightlanterns
