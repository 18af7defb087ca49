#pragma once

#include "Classes/Page.h"

namespace nightlanterns {

// The grid of the 40 stages. Those up to the frontier, `stage_clear_num`, are open.
class StageSelectScene final : public Screen<StageSelectScene, Page> {
public:
    StageSelectScene();

    void onEnter() override;
    void onExit() override;

private:
    struct Stage {
        Button* button;
        Label* number;
    };

    void openStage(int frontier);
    void gotoGameScreen(int stage);

    std::vector<Stage> _stages;
};

}  // namespace nightlanterns
