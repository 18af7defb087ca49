/*
 * Adds the passing pictures of a game to the caller's overlay and runs a sequence of actions on
 * them that ends in removeSelf(), so callers keep no handle. Depth decides what covers what:
 * banners at 2, flashes at 3, bites and blood at 4, alerts and the end screens at 6. The end
 * screens also take a callback, which their sequence calls just before the removal.
 * effectPictures() names the single pictures used here, apart from the placeholder, and needs
 * extending when an effect gets a new one.
 */
#include "Classes/play/Effects.h"

namespace nightlanterns {
namespace {

// What stretches a cell of a zombie sheet over the whole screen.
constexpr Vec2 kFullScreenScale{2.51f, 2.12f};
// A zombie cell is 510 wide, so a narrow bite covers about 801 of the 1280 units, against 1280 at
// full scale. The height is the same for both.
constexpr float kNarrowScale = 1.57f;

// Both ends are included, giving lv2.png to lv5.png. The banner check and the picture list share
// these bounds, so widening them calls for new pictures.
constexpr int kFirstBanner = 2;
constexpr int kLastBanner = 5;

constexpr const char* kFlash1 = "hit1.png";
constexpr const char* kFlash2 = "hit2.png";
constexpr const char* kNoWeaponAlert = "alert_no_more_weapons.png";
constexpr const char* kClearedAlert = "alert_stage_cleared.png";

std::string bannerPicture(int level) { return "lv" + std::to_string(level) + ".png"; }

// Texts count from 0 but their files from 1: text 0 is gameover_text1.png.
std::string gameOverText(int text) { return "gameover_text" + std::to_string(text + 1) + ".png"; }

Sprite& addFlash(Node& overlay) { return overlay.add<Sprite>({.at = kCentre, .z = 3}, kPlaceholder); }

// On screen for `stay` plus a second of fading: 2 s for a broken weapon, 1.5 s for having none.
void showWeaponAlert(Node& overlay, std::string_view picture, Color tint, Seconds stay) {
    auto& alert = overlay.add<Sprite>({.at = kWindow.at(0.5, 0.8), .z = 6}, picture);
    alert.setColor(tint);
    alert.run(sequence(fadeIn(0.5), wait(stay), fadeOut(0.5), removeSelf()));
}

// The texts are drawn at their own size.
void setGameOverScale(Sprite& image) { image.setScale(1, 1); }

}  // namespace

void showBite(Node& overlay, const Animation& bite, double x, bool narrow) {
    auto& picture = overlay.add<Sprite>({.at = kWindow.at(x, 0.5), .z = 4});
    picture.setScale(narrow ? kNarrowScale : kFullScreenScale.x, kFullScreenScale.y);
    // Five frames of 0.08 s and the wait keep a bite up for 0.7 s.
    picture.run(sequence(animate(bite), wait(0.3), removeSelf()));
    addFlash(overlay).run(sequence(animate(Animation::of(0.2, {kFlash1, kFlash2})), wait(0.3), removeSelf()));
}

void showBlood(Node& overlay, const Animation& blood, Vec2 point, int degrees) {
    auto& splash = overlay.add<Sprite>({.at = point, .z = 4});
    splash.setScale(1.5f, 1.5f);
    splash.setRotation(static_cast<float>(degrees));
    splash.run(sequence(animate(blood), wait(0.5), fadeOut(0.5), removeSelf()));
}

void showTiredFlash(Node& overlay) {
    const Animation throb = Animation::of(0.4, {kFlash1, kFlash2, kFlash1, kFlash2});
    // The fade-in runs while the transparent placeholder is still showing, so it acts as a 0.2 s
    // delay before the throb.
    addFlash(overlay).run(sequence(fadeIn(0.2), animate(throb), fadeOut(0.2), removeSelf()));
}

void showBrokenAlert(Node& overlay, const Weapon& weapon) {
    showWeaponAlert(overlay, weapon.brokenPicture, kWhite, 1.0);
}

void showNoWeaponAlert(Node& overlay, Color tint) { showWeaponAlert(overlay, kNoWeaponAlert, tint, 0.5); }

void showLevelBanner(Node& overlay, int level) {
    if (level < kFirstBanner || level > kLastBanner) return;
    overlay.add<Sprite>({.at = kCentre, .z = 2}, bannerPicture(level))
        .run(sequence(blink(2.0, 5), fadeOut(0.2), removeSelf()));
}

void showStageTitle(Node& overlay, int stage) {
    constexpr TextStyle kStyle{.font = FontTable::kStageTitle,
                               .size = 80,
                               .color = {252, 187, 26},
                               .box = Size{500, 50},
                               .align = TextAlign::Center,
                               .outline = 2};
    overlay.add<Label>({.at = kWindow.at(0.5, 0.55), .anchor = {0.5f, 0}}, "Stage " + std::to_string(stage), kStyle)
        .run(sequence(fadeIn(0.5), wait(1.0), fadeOut(0.7), removeSelf()));
}

void showStageCleared(Node& overlay, std::function<void()> then) {
    // The sprite is added hidden so that one sequence holds the whole timing: 1 + 1 + 0.5 = 2.5 s
    // until `then`.
    overlay.add<Sprite>({.at = kCentre, .z = 6}, kClearedAlert)
        .run(sequence(hide(), wait(1.0), show(), wait(1.0), fadeOut(0.5), call(std::move(then)), removeSelf()));
}

void showGameOver(Node& overlay, const Animation& gameOver, int text, std::function<void()> then) {
    overlay.add<Sprite>({.at = kCentre, .z = 6}, kPlaceholder);
    auto& image = overlay.add<Sprite>({.at = kCentre, .z = 6});
    image.setScale(kFullScreenScale.x, kFullScreenScale.y);
    // The captured reference holds because the sprite itself runs the sequence. The time until
    // `then` adds up as 0.5 for the zombie, 1.5, 0.1, 0.1 for the text frame, 0.1, 1.0 and 0.5,
    // which makes 3.8 s. Changing a step shifts the callback.
    image.run(sequence(animate(gameOver), wait(1.5), call([&image] { setGameOverScale(image); }), fadeOut(0.1),
                       animate(Animation::of(0.1, {gameOverText(text)})), fadeIn(0.1), wait(1.0), fadeOut(0.5),
                       call(std::move(then)), removeSelf()));
}

std::vector<std::string> effectPictures() {
    std::vector<std::string> pictures{kFlash1, kFlash2, kNoWeaponAlert, kClearedAlert};
    for (const Weapon& weapon : kWeapons) pictures.emplace_back(weapon.brokenPicture);
    for (int level = kFirstBanner; level <= kLastBanner; ++level) pictures.push_back(bannerPicture(level));
    for (int text = 0; text < kGameOverTexts; ++text) pictures.push_back(gameOverText(text));
    return pictures;
}

}  // namespace nightlanterns
