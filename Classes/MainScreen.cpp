/*
 * Builds the main menu and sends each button to a handler that logs, plays a sound and then opens
 * a screen or calls the host. Play differs: it lays a second menu of three items over the first,
 * and gotoGameScreen acts on the choice. The tag finds that menu again when it has to be removed,
 * and _playItem is kept so that Play can be switched off while it is open.
 */
#include "Classes/MainScreen.h"

#include "Classes/HostBridge.h"
#include "Classes/MoreApps.h"
#include "Classes/OptionsScene.h"
#include "Classes/StageSelectScene.h"
#include "Classes/SurvivalModeScreen.h"
#include "Classes/TutorialScene.h"
#include "Classes/WeaponsScene.h"
#include "Classes/play/ZombieSounds.h"
#include "Classes/rules/Settings.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

constexpr int kModeMenuTag = 10;

}  // namespace

MainScreen::MainScreen() {
    addBackground(*this, "main.jpg");
    const auto addButton = [this](std::string_view name, double x, void (MainScreen::*handler)()) {
        return &add<Button>({.at = kWindow.at(x, 0.15), .z = 2}, buttonPair(name), std::bind_front(handler, this));
    };
    addButton("ranking", 0.1, &MainScreen::gotoRanking);
    addButton("options", 0.3, &MainScreen::gotoOptionsScene);
    _playItem = addButton("play", 0.5, &MainScreen::gotoSelectModeScene);
    addButton("shop", 0.7, &MainScreen::gotoShopScene);
    addButton("more", 0.9, &MainScreen::gotoOtherApps);
}

void MainScreen::onEnter() {
    preloadZombieSounds(".mp3");
    audio().setMusicVolume(0.7f);
    audio().playMusic("Sounds/main_bgm.ogg");
}

void MainScreen::onExit() {
    // Whatever covers this screen, the player comes back to it with the mode menu gone and Play
    // enabled.
    closeModeMenu();
    logDebug("### MainScreen - onExit ###");
}

void MainScreen::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    logDebug("onKeyReleased");
    HostBridge::appFinish();
}

void MainScreen::gotoRanking() {
    logDebug("Ranking");
    audio().playEffect("Sounds/main_button4.ogg");
    HostBridge::startRank();
}

void MainScreen::gotoOptionsScene() {
    logDebug("OptionsScene");
    audio().playEffect("Sounds/main_button3.ogg");
    pushWithFade(*this, OptionsScene::createScene());
}

void MainScreen::gotoShopScene() {
    logDebug("WeaponsScene");
    audio().playEffect("Sounds/main_button1.ogg");
    pushWithFade(*this, WeaponsScene::createScene());
}

void MainScreen::gotoOtherApps() {
    logDebug("OtherAppsScene");
    audio().playEffect("Sounds/main_button4.ogg");
    pushWithFade(*this, MoreApps::createScene());
}

void MainScreen::gotoSelectModeScene() {
    logDebug("SelectModeScene");
    // As long as the flag is set, Play leads to the tutorial and the mode menu is not built.
    // Nothing in this class clears the flag.
    if (settings().get(kInstallFirst)) return goTutorial();

    audio().playEffect("Sounds/main_button2.ogg", {.gain = 0.5f});
    // With Play disabled, a second tap cannot lay another menu with the same tag over this one.
    _playItem->setEnabled(false);
    auto& modeMenu = add<Node>({.z = 2, .tag = kModeMenuTag});
    const auto addItem = [&](std::string_view name, Vec2 position, ModeItem item) {
        modeMenu.add<Button>({.at = position}, buttonPair(name), [this, item] { gotoGameScreen(item); });
    };
    addItem("stage_mode", kWindow.at(1.0 / 3, 0.5), ModeItem::Stage);
    addItem("survival_mode", kWindow.at(2.0 / 3, 0.5), ModeItem::Survival);
    addItem("select_mode_close", kWindow.at(0.85, 0.75), ModeItem::Close);
}

void MainScreen::goTutorial() { pushWithFade(*this, TutorialScene::createScene()); }

void MainScreen::gotoGameScreen(ModeItem item) {
    logDebug("Item1 Select");
    // Done before the choice is looked at, so each item closes the menu. If the survival settings
    // cannot be stored, the player is left at the plain main menu.
    closeModeMenu();
    switch (item) {
        case ModeItem::Stage:
            audio().playEffect("Sounds/main_button3.ogg");
            settings().set(kLevel, 1);
            return pushWithFade(*this, StageSelectScene::createScene());
        case ModeItem::Survival: {
            audio().playEffect("Sounds/main_button4.ogg");
            // Else it would run at the level of the game before, and pay as that one did.
            const bool stored =
                settings().keep([] { return settings().set(kLevel, 1) && settings().set(kStageMode, false); });
            if (stored) pushWithFade(*this, SurvivalModeScreen::createScene());
            return;
        }
        case ModeItem::Close: return playClick();
    }
}

void MainScreen::closeModeMenu() {
    // onExit comes here whether or not the menu is open, so removing a tag that no child has must
    // stay harmless.
    removeChild(kModeMenuTag);
    _playItem->setEnabled(true);
}

}  // namespace nightlanterns
