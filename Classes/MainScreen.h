#pragma once

#include "Classes/Screen.h"

namespace nightlanterns {

// The main menu, with the mode menu that Play opens over it. Its music goes on until a play screen
// stops it. The back key leaves the decision to quit to the host.
class MainScreen final : public Screen<MainScreen> {
public:
    MainScreen();

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(Key key) override;

private:
    enum class ModeItem { Stage, Survival, Close };

    void gotoRanking();
    void gotoOptionsScene();
    void gotoSelectModeScene();
    void gotoShopScene();
    void gotoOtherApps();
    void goTutorial();

    void gotoGameScreen(ModeItem item);
    void closeModeMenu();

    Button* _playItem = nullptr;
};

}  // namespace nightlanterns
