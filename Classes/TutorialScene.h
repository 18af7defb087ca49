#pragma once

#include "Classes/PlayScreen.h"

namespace nightlanterns {

// The guided practice: a script of pages, two of which are drills with one zombie at a time. Drill 0
// is the Center lane, on page 3; drills 1 to 5 are the five lanes from left to right, on page 5.
// Nothing wears and nothing is scored. Nothing is ever pushed over it, so it is entered once.
class TutorialScene final : public Screen<TutorialScene, PlayScreen> {
public:
    TutorialScene();

    void onEnter() override;

private:
    enum class TutorialPage { Welcome = 1, Listen = 2, CenterDrill = 3, LaneDrill = 5, Advice = 6 };
    enum class PageButton { Previous, Skip, Next };

    void game_init() override;

    // The page script.
    void changeText(PageButton button);
    void turnForward();
    void turnBack();
    void skip();
    void showListenPage();
    void startCenterDrill();
    void announceLaneDrill();
    void zombieAttackPractice();
    void showAdvice();
    void finish();
    void endTutorial() { scenes().pop(*this); }

    void loadPage(std::string_view name);
    void cueNext();
    void plainNext();
    void showTopMenu() { _hud->setVisible(true); }
    void hideTopMenu() { _hud->setVisible(false); }

    // The drills.
    void restartDrill(int drill);
    LanePattern lanePattern() const override;
    int zombieRespawnSec() override { return 25; }
    Seconds onSpawn(ZombieLane /*lane*/) override { return kStepInterval; }
    std::string beginApproach(ZombieLane lane) override;
    void onWalkingStep(ZombieLane lane, float progress) override;
    void onApproachEnded(ZombieLane lane) override;
    void zombieToHit(ZombieLane lane) override;
    PerLane<float> slashLengths(Vec2 from, Vec2 to) const override;
    void onKill(ZombieLane lane) override;
    void onDeath() override { endTutorial(); }

    TutorialPage _page = TutorialPage::Welcome;
    int _drill = 0;
    Sprite* _pagePicture = nullptr;
    Button* _previousButton = nullptr;
    Button* _skipButton = nullptr;
    Button* _nextButton = nullptr;
};

}  // namespace nightlanterns
