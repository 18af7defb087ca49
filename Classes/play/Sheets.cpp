/*
 * Loads the play sheets into the texture cache and cuts them into animations. loadSheets() starts
 * the background loads, and once its completion has run for each of them fromSheets() can take the
 * textures from the cache. Until then blank() stands in. Both go through cutAll(), so their lists
 * have equal lengths and an index into one fits the other.
 */
#include "Classes/play/Sheets.h"

namespace nightlanterns {
namespace {

constexpr int kBloodKinds = 9;
constexpr int kBloodRows = 4;

// The cells `first` and on, counted in reading order.
Animation cut(const TexturePtr& sheet, Size cell, int columns, int first, int count, Seconds frameTime) {
    Animation animation{frameTime, {}};
    for (int index = first; index < first + count; ++index) {
        const int row = index / columns;
        // With 2 columns of 510 by 340, index 3 is row 1, column 1, and its corner is at (510,
        // 340).
        animation.frames.push_back({sheet, Rect{cell.at(index % columns, row), cell}});
    }
    return animation;
}

Animation cutZombie(const TexturePtr& sheet, Seconds frameTime) { return cut(sheet, {510, 340}, 2, 0, 5, frameTime); }

Animation cutBite(const TexturePtr& sheet) { return cutZombie(sheet, 0.08); }

// Row 2 starts at cell 8 and takes cells 8 to 11.
Animation cutBlood(const TexturePtr& sheet, int row) { return cut(sheet, {256, 256}, 4, 4 * row, 4, 0.08); }

PlayAnimations cutAll(const std::function<TexturePtr(std::string_view)>& sheet) {
    PlayAnimations animations;
    for (const std::string_view name : kZombieSheets) animations.bite.push_back(cutBite(sheet(name)));
    for (int kind = 0; kind < kBloodKinds; ++kind) {
        // Kinds run on from sheet to sheet: kind 5 is row 1 of the second sheet, and kind 8 is row
        // 0 of the third, whose other rows stay unused here.
        animations.blood.push_back(cutBlood(sheet(kBloodSheets.at(kind / kBloodRows)), kind % kBloodRows));
    }
    for (const std::string_view name : kGameOverSheets) animations.gameOver.push_back(cutZombie(sheet(name), 0.1));
    return animations;
}

}  // namespace

TextureLoads loadSheets(const std::function<void()>& completion) {
    // For a cached sheet the completion runs before this function returns, so it must not rely on
    // the returned list.
    TextureLoads loads{textures().loadAsync(kPlaceholder, completion)};
    const auto loadEach = [&](const auto& names) {
        for (const std::string_view name : names) loads.push_back(textures().loadAsync(name, completion));
    };
    loadEach(kZombieSheets);
    loadEach(kBloodSheets);
    loadEach(kGameOverSheets);
    return loads;
}

Label& addLoadingLabel(Node& screen, std::string_view text, float rise) {
    return screen.add<Label>({.at = kCentre + Vec2{0, rise}, .z = 10, .tag = kLoadingLabelTag}, text, labelStyle(40));
}

PlayAnimations PlayAnimations::fromSheets() {
    return cutAll([](std::string_view name) { return textures().get(name); });
}

PlayAnimations PlayAnimations::blank() {
    return cutAll([](std::string_view) { return nullptr; });
}

PlayAnimations PlayAnimations::forTutorial() {
    // gameOver stays empty, so a tutorial has no such animation to index.
    PlayAnimations animations;
    for (const char* name : {"zombie_man4/1.png", "zombie_woman/1.png", "zombie_man/1.png"}) {
        animations.bite.push_back(cutBite(textures().get(name)));
    }
    for (int row = 0; row < 3; ++row) animations.blood.push_back(cutBlood(textures().get(kBloodSheets[0]), row));
    return animations;
}

}  // namespace nightlanterns
