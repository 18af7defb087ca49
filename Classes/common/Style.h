#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

// What every screen looks and sounds like.
namespace nightlanterns {

// The design area, which is always shown whole.
inline constexpr Size kWindow{1280, 720};
inline constexpr Vec2 kCentre = kWindow.at(0.5, 0.5);

// Every label is drawn in `kLabel`; only the stage title has a face of its own.
struct FontTable {
    static constexpr std::array<std::string_view, 5> kPaths{"fonts/arial.ttf", "fonts/malgun.ttf", "fonts/malgunbd.ttf",
                                                            "fonts/Marker Felt.ttf", "fonts/rougd.ttf"};
    static constexpr std::string_view kLabel = kPaths[2];
    static constexpr std::string_view kStageTitle = kPaths[4];
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};

// Transparent. A sprite shows it until an animation gives it something else.
inline constexpr std::string_view kPlaceholder = "default_zombie.png";

inline constexpr std::string_view kClickSound = "Sounds/button_sound.ogg";

inline void playClick() { audio().playEffect(kClickSound); }

constexpr TextStyle labelStyle(int size, Color color = kWhite) { return {FontTable::kLabel, size, color}; }

// The usual pair, "<name>_non.png" and "<name>_select.png". The pressed picture is the disabled one too.
inline ButtonPictures buttonPair(std::string_view name) {
    const std::string stem(name);
    return {stem + "_non.png", stem + "_select.png", stem + "_select.png"};
}

}  // namespace nightlanterns
