#pragma once

#include "Classes/Screen.h"

namespace nightlanterns {

// A whole screen for choosing between the two modes. Nothing in the game opens it: the main menu
// has a mode menu of its own.
class SelectModeScene final : public Screen<SelectModeScene> {
public:
    SelectModeScene();

private:
    void gotoGameScreen(bool stageMode);
    void doPopScene() { scenes().pop(*this); }
};

}  // namespace nightlanterns
