#pragma once

#include "Classes/Screen.h"
#include "Classes/play/Sheets.h"

namespace nightlanterns {

// Loads the play screens' sheets with a percentage, then replaces itself by the play screen of the
// stored mode. Nothing in the game opens it: the play screens load their sheets during their fade.
class LoadingScene final : public Screen<LoadingScene> {
public:
    LoadingScene();

    void onEnter() override;

private:
    void loadingCallBack();
    void goGameScene();

    int _numberOfLoadedSprites = 0;
    Label& _labelLoading;
    Label& _labelPercent;
    bool _entered = false;
    TextureLoads _loads;
};

}  // namespace nightlanterns
