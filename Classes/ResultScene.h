#pragma once

#include "Classes/Page.h"

namespace nightlanterns {

// The results of the game that has just ended, whose coins are already paid. Building it counts
// towards the next advert and submits the best score, so it is built exactly once a game.
class ResultScene final : public Screen<ResultScene, Page> {
public:
    ResultScene();

private:
    void addRow(double y, std::string_view caption, std::int64_t figure, Color color = kWhite);
    void addButton(double x, std::string_view name, Button::Handler onTap);

    void doNextStage();
    void doRestart();
    void leave() override { scenes().popToLevel(*this, MainMenuLevel); }

    static void show_fullAd();
    static void save_Score();
};

}  // namespace nightlanterns
