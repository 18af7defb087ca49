/*
 * Plays the intro as one sequence of actions on a single sprite, with its last step chosen
 * beforehand: the prologue video or the main menu. The second picture and the video are picked by
 * the language suffix. When the video is over, control passes to the same menu.
 */
#include "Classes/HelloWorld.h"

#include "Classes/MainScreen.h"
#include "Classes/rules/Settings.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

constexpr int kVideoTag = 9;

}  // namespace

HelloWorld::HelloWorld() : _language(languageSuffix(settings())) {
    const auto next = settings().get(kIntroMovieValue) ? &HelloWorld::showVideo : &HelloWorld::goMainScreen;
    // The second picture loads behind the first, so that the window opens sooner.
    const std::string second = "02" + _language + ".jpg";
    _secondPicture = textures().loadAsync(second);
    auto& splash = add<Sprite>({.at = kCentre}, "01.jpg");
    // The picture is swapped between fade-out and fade-in, while the sprite is invisible. The
    // whole sequence takes 5.3 seconds.
    splash.run(sequence(wait(1.1), fadeOut(1.0), call([&splash, second] { splash.setPicture(second); }), wait(0.1),
                        fadeIn(0.1), wait(2.5), fadeOut(0.5), call(std::bind_front(next, this))));
}

void HelloWorld::onExit() {
    removeAllChildren();
    _secondPicture.reset();
}

void HelloWorld::showVideo() {
    add<VideoPlayer>({.at = kCentre, .tag = kVideoTag}, "prologue" + _language + ".mp4", kWindow,
                     std::bind_front(&HelloWorld::videoEventCallback, this));
}

void HelloWorld::videoEventCallback(VideoEvent event) {
    // The first event other than Playing ends the intro, whatever it is.
    if (event != VideoEvent::Playing) videoPlayOverCallback();
}

void HelloWorld::videoPlayOverCallback() {
    removeChild(kVideoTag);
    intro_ani();
    logDebug("####################### video end");
}

void HelloWorld::goMainScreen() { pushWithFade(*this, MainScreen::createScene(), 0.5); }

}  // namespace nightlanterns
