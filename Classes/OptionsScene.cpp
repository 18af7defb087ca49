/*
 * Shows the volume bars and two switches, and keeps pictures, sound and stored settings in step.
 * The constructor builds the buttons, then init_volume brings them into line with the store. After
 * that a tap on a bar goes through setVolume and a tap on a switch through flipSwitch; both write
 * to the store and then redraw.
 */
#include "Classes/OptionsScene.h"

#include "Classes/TutorialScene.h"
#include "Classes/rules/Settings.h"

namespace nightlanterns {
namespace {

struct VolumeLevel {
    float music, effects;
    double barX;
};
// Levels count from 1 and this table from 0, hence the level - 1 wherever it is read.
constexpr std::array<VolumeLevel, 5> kVolumeLevels{{
    {0.1f, 0.2f, 0.53},
    {0.25f, 0.4f, 0.57},
    {0.4f, 0.6f, 0.61},
    {0.55f, 0.8f, 0.652},
    {0.7f, 1.0f, 0.7},
}};

ButtonPictures barPictures(int level) { return buttonPair("volume" + std::to_string(level)); }

// While it is pressed, a switch shows what it is about to become.
void showSwitch(Button& item, Setting<bool> option) {
    const bool on = settings().get(option);
    item.setNormalPicture(on ? "on.png" : "off.png");
    item.setPressedPicture(on ? "off.png" : "on.png");
}

void flipSwitch(Button& item, Setting<bool> option) {
    settings().update(option, std::logical_not());
    // Reads the option back from the store, so the switch shows the value held there and not an
    // assumed one.
    showSwitch(item, option);
    playClick();
}

}  // namespace

OptionsScene::OptionsScene() : Screen("bg.jpg", BackKey::Clicks) {
    add<Sprite>({.at = kWindow.at(0.2, 0.91), .z = 2}, "options.png");

    add<Sprite>({.at = kWindow.at(0.35, 0.7), .z = 2}, "game_volume.png");
    for (int level = 1; level <= std::ssize(kVolumeLevels); ++level) {
        // The tag carries the bar's level, which applyVolume needs to pick its pictures.
        const Placement placement{.at = kWindow.at(kVolumeLevels.at(level - 1).barX, 0.7), .z = 2, .tag = level};
        volumeItems.at(level - 1) = &add<Button>(placement, barPictures(level), [this, level] { setVolume(level); });
    }

    const auto addRow = [this](double y, std::string_view caption, const ButtonPictures& pictures,
                               void (OptionsScene::*handler)()) {
        add<Sprite>({.at = kWindow.at(0.35, y), .z = 2}, caption);
        return &add<Button>({.at = kWindow.at(0.62, y), .z = 2}, pictures, std::bind_front(handler, this));
    };
    vibrationItem = addRow(0.55, "vibration.png", {"on.png"}, &OptionsScene::setVibration);
    introItem = addRow(0.4, "intro.png", {"on.png"}, &OptionsScene::setIntroVideo);
    addRow(0.25, "game_tutorial.png", buttonPair("watch_again"), &OptionsScene::goTutorial);

    // Comes last, because it uses the button pointers filled in above and replaces the switches'
    // provisional pictures.
    init_volume();
}

void OptionsScene::init_volume() {
    applyVolume(settings().get(kVolumeValue));
    showSwitch(*vibrationItem, kVibrationValue);
    showSwitch(*introItem, kIntroMovieValue);
}

void OptionsScene::applyVolume(int level) {
    // A stored level outside 1 to 5 changes neither the bars nor the sound.
    if (level < 1 || level > std::ssize(kVolumeLevels)) return;
    for (Button* bar : volumeItems) {
        const ButtonPictures pictures = barPictures(bar->tag());
        // Bars up to the level stay lit with their pressed picture. Level 3 lights bars 1 to 3 and
        // sets the music to 0.4 and the effects to 0.6.
        bar->setNormalPicture(bar->tag() <= level ? pictures.pressed : pictures.normal);
    }
    audio().setMusicVolume(kVolumeLevels.at(level - 1).music);
    audio().setEffectsVolume(kVolumeLevels.at(level - 1).effects);
}

void OptionsScene::setVolume(int level) {
    settings().set(kVolumeValue, level);
    // Applied before the click, so the player hears the click at the new volume.
    applyVolume(level);
    playClick();
}

void OptionsScene::setVibration() { flipSwitch(*vibrationItem, kVibrationValue); }

void OptionsScene::setIntroVideo() { flipSwitch(*introItem, kIntroMovieValue); }

void OptionsScene::goTutorial() {
    playClick();
    pushWithFade(*this, TutorialScene::createScene());
}

}  // namespace nightlanterns
