/*
 * Drives the tutorial as a small state machine: the page buttons and the kills move `_page`, while
 * `_drill` selects the one lane that may send a zombie. A drill page turns Next off, and onKill
 * turns it on again once the page's last zombie is dead. Going back has to undo what the page
 * started, such as the spawn clock, walking zombies, banners and the drill count. One picture node
 * is reused for most pages, so its opacity and visibility carry over from page to page.
 */
#include "Classes/TutorialScene.h"

#include <algorithm>

#include "Classes/play/Effects.h"
#include "Classes/play/ZombieSounds.h"
#include "Classes/rules/Settings.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

using enum ZombieLane;

constexpr PlayRules kRules{.weapons = std::span(kWeapons).first(5),
                           .killLength = 150,
                           .trailWidth = {20, 40, 40, 20, 30},
                           .trailFade = 0.5,
                           .dialogLayout = WeaponChangeDialog::Layout::OneRow};

struct TutorialDrill {
    ZombieLane lane;
    PerLane<double> biteX;
};
// Indexed by `_drill`. The `biteX` of an entry gives the place of the bite for each lane while
// that drill is on.
constexpr std::array<TutorialDrill, 6> kDrills{{
    {Center, kLaneX},
    {Left, kLaneX},
    {LeftCenter, {0.25, 0.3, 0.5, 0.7, 0.75}},
    {Center, {0.17, 0.3, 0.5, 0.7, 0.83}},
    {CenterRight, {0.13, 0.37, 0.5, 0.7, 0.88}},
    {Right, {0.1, 0.3, 0.5, 0.63, 0.9}},
}};

// Tags under which these nodes are added to the overlay, so that they can be removed later without
// a stored pointer.
enum Tag { kStrikeCue = 100, kDrillBanner, kSecondPagePicture };

constexpr const char* kNextPlain = "tutorial_images/next_non.png";
constexpr const char* kNextLit = "tutorial_images/next_select.png";

// Behind everything, the weapon dialog included, even when it is added after them.
constexpr Placement kPagePlacement{.at = kCentre, .z = -1};

std::string pagePicture(std::string_view name) {
    const std::string language = languageSuffix(settings());
    // An empty language suffix gives the folder "tutorial_images"; any other suffix is put
    // straight after "tutorial".
    return "tutorial" + (language.empty() ? "_images" : language) + "/" + std::string(name);
}

}  // namespace

TutorialScene::TutorialScene() : Screen(kRules) {}

void TutorialScene::onEnter() {
    logDebug("################### step 2");
    PlayScreen::onEnter();
}

void TutorialScene::game_init() {
    // Set before any zombie can walk, because zombieToHit picks from these animations.
    _animations = PlayAnimations::forTutorial();
    // Every visit gives a Dagger, so that nobody leaves unarmed.
    settings().transaction([] { return settings().add(kDagger.units(), 1) && settings().set(kWeaponNum, kDagger.id); });
    resetGame({.health = 100, .stamina = 100});
    hideTopMenu();

    _pagePicture = &add<Sprite>(kPagePlacement);
    loadPage("text1.png");
    // Loaded ahead, so that turning a page does not have to wait for its picture.
    for (const char* page : {"text2.png", "text3.png", "text4.png", "text5-1.png", "text5-2.png", "text6.png"}) {
        preloadPictures({pagePicture(page)});
    }

    const auto addButton = [this](double x, const ButtonPictures& pictures, PageButton button) {
        return &add<Button>({.at = kWindow.at(x, 0.1)}, pictures, [this, button] { changeText(button); });
    };
    _previousButton = addButton(0.12, {"tutorial_images/previous_non.png"}, PageButton::Previous);
    _skipButton = addButton(0.5, {"tutorial_images/skip_non.png"}, PageButton::Skip);
    _nextButton = addButton(0.88, {kNextPlain, kNextLit, kNextPlain}, PageButton::Next);
    _previousButton->setVisible(false);
    setWeaponChangeView();
}

void TutorialScene::changeText(PageButton button) {
    // The weapon dialog does not cover these buttons.
    if (isPaused()) return;
    switch (button) {
        case PageButton::Previous: return turnBack();
        case PageButton::Skip: return skip();
        case PageButton::Next: return turnForward();
    }
}

void TutorialScene::turnForward() {
    switch (_page) {
        case TutorialPage::Welcome: _previousButton->setVisible(true); return showListenPage();
        case TutorialPage::Listen:
            _pagePicture->setVisible(false);
            // Off until onKill sees the Center zombie die, so the drill cannot be passed over with
            // Next.
            _nextButton->setEnabled(false);
            showTopMenu();
            return startCenterDrill();
        case TutorialPage::CenterDrill: return announceLaneDrill();
        case TutorialPage::LaneDrill: return showAdvice();
        case TutorialPage::Advice: return finish();
    }
}

void TutorialScene::turnBack() {
    switch (_page) {
        case TutorialPage::Welcome: return;
        case TutorialPage::Listen:
            _page = TutorialPage::Welcome;
            loadPage("text1.png");
            return plainNext();
        case TutorialPage::CenterDrill:
            hideTopMenu();
            stopSpawnClock();
            // Drill 0 puts the kill count back to 0 as well, so the Center drill can be played
            // again from its start.
            restartDrill(0);
            audio().stopAllEffects();
            _nextButton->setEnabled(true);
            return showListenPage();
        case TutorialPage::LaneDrill:
            // A new picture, so that a lane drill which the old one was about to start never starts.
            _pagePicture->removeFromParent();
            _pagePicture = &add<Sprite>(kPagePlacement, "tutorial_images/text_non.png");
            _overlay->removeChild(kDrillBanner);
            restartDrill(0);
            return startCenterDrill();
        case TutorialPage::Advice:
            _overlay->removeChild(kSecondPagePicture);
            // Starts the lane drills over from the leftmost lane, with the Center drill still
            // counted as one kill.
            restartDrill(1);
            return announceLaneDrill();
    }
}

// A player who leaves half way is offered the tutorial again.
void TutorialScene::skip() {
    if (_page == TutorialPage::Welcome) settings().set(kInstallFirst, false);
    endTutorial();
}

void TutorialScene::showListenPage() {
    _page = TutorialPage::Listen;
    loadPage("text2.png");
    cueNext();
}

void TutorialScene::startCenterDrill() {
    _page = TutorialPage::CenterDrill;
    plainNext();
    startSpawnClock();
}

void TutorialScene::announceLaneDrill() {
    _page = TutorialPage::LaneDrill;
    loadPage("text3.png");
    plainNext();
    _nextButton->setEnabled(false);
    // The instant fade-in restores a picture that an earlier sequence left transparent. The drill
    // itself starts after 2 + 1 seconds, when the sequence reaches its call.
    _pagePicture->run(sequence(fadeIn(0), wait(2.0), fadeOut(1.0), call([this] { zombieAttackPractice(); })));
}

void TutorialScene::zombieAttackPractice() {
    loadPage("text4.png");
    _pagePicture->run(sequence(fadeIn(0), wait(1.5), fadeOut(1.0)));
    _overlay->add<Sprite>({.at = kCentre, .tag = kDrillBanner}, "lv5.png")
        .run(sequence(wait(1.5), fadeOut(1.0), removeSelf()));
    startSpawnClock();
}

void TutorialScene::showAdvice() {
    _page = TutorialPage::Advice;
    loadPage("text5-2.png");
    // The picture was faded out when the lane drill began, so it must be made opaque again before
    // it can show the advice.
    _pagePicture->run(fadeIn(0));
    _overlay->add<Sprite>({.at = kWindow.at(0.5, 0.75), .z = 5, .tag = kSecondPagePicture}, pagePicture("text5-1.png"));
}

void TutorialScene::finish() {
    settings().set(kInstallFirst, false);
    loadPage("text6.png");
    hideTopMenu();
    _overlay->removeChild(kSecondPagePicture);
    // All three buttons go, so no press can turn a page while the closing picture fades and
    // endTutorial is pending.
    for (Button* button : {_previousButton, _skipButton, _nextButton}) button->setVisible(false);
    _pagePicture->run(sequence(wait(2.0), fadeOut(1.0), call([this] { endTutorial(); })));
}

void TutorialScene::loadPage(std::string_view name) {
    _pagePicture->setPicture(pagePicture(name));
    _pagePicture->setVisible(true);
}

void TutorialScene::cueNext() {
    _nextButton->setNormalPicture(kNextLit);
    _nextButton->run(sequence(wait(0.5), blink(1.0, 4)));
}

void TutorialScene::plainNext() { _nextButton->setNormalPicture(kNextPlain); }

// Takes every walking zombie away. Each drill before this one stands for one kill.
void TutorialScene::restartDrill(int drill) {
    resetLanes();
    _overlay->removeChild(kStrikeCue);
    // The two must agree here, because onKill moves to the next drill only when the count is one
    // more than the drill.
    _drill = _killCount = drill;
    _hud->showKills(_killCount);
}

// Just the current drill's lane is set, which keeps the practice to one lane at a time.
LanePattern TutorialScene::lanePattern() const {
    LanePattern pattern{};
    pattern[kDrills.at(_drill).lane] = true;
    return pattern;
}

// Picks from clips 6 to 10.
std::string TutorialScene::beginApproach(ZombieLane /*lane*/) { return approachClip(3, 6 + dice().below(5)); }

void TutorialScene::onWalkingStep(ZombieLane lane, float /*progress*/) {
    // Compared for equality, so the cue is added on one step of the approach and not again on each
    // later one.
    if (_approachStepCount[lane] != kFirstStrikeStep) return;
    _overlay->add<Label>({.at = kWindow.at(kLaneX[lane], 0.6), .tag = kStrikeCue}, "Now!!", labelStyle(40, kRed));
}

void TutorialScene::onApproachEnded(ZombieLane /*lane*/) { _overlay->removeChild(kStrikeCue); }

void TutorialScene::zombieToHit(ZombieLane lane) {
    showBite(*_overlay, dice().pick(_animations.bite), kDrills.at(_drill).biteX[lane], _drill > 0);
}

// Drill 0 measures a slash against the Center band, and only for a lane in its strike window. The
// later drills measure against all five lanes as soon as any lane is in its window, so the lengths
// for the other lanes are kept too.
PerLane<float> TutorialScene::slashLengths(Vec2 from, Vec2 to) const {
    if (_drill == 0) return onlyInStrikeWindow(splitSegment(kCenterBand, from, to));
    const bool anyInWindow = std::ranges::any_of(kLanes, [this](ZombieLane lane) { return inStrikeWindow(lane); });
    return anyInWindow ? splitSegment(kOpenFifths, from, to) : PerLane<float>{};
}

void TutorialScene::onKill(ZombieLane lane) {
    // The page matters as well as the lane: Center ends the first drill page, but during the lane
    // drills it is only the third of five.
    const bool endsPage =
        (_page == TutorialPage::CenterDrill && lane == Center) || (_page == TutorialPage::LaneDrill && lane == Right);
    if (endsPage) {
        stopSpawnClock();
        cueNext();
        _nextButton->setEnabled(true);
    }
    // With drill 2 and a third kill, 3 equals 2 + 1 and the drill becomes 3. After the sixth kill
    // the drill stays at 5, so the table is never read past its end.
    if (_killCount == _drill + 1 && _killCount < std::ssize(kDrills)) {
        disarmLanes();
        ++_drill;
    }
}

}  // namespace nightlanterns
