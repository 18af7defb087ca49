/*
 * Checks how the audio player handles effects that are waiting, playing, paused or finished, by
 * looking at what reaches the speaker. The fixture launches an empty scene, so no other sound
 * interferes. It preloads kFirst and runs one frame, after which that clip can sound at once,
 * while kSecond still needs a frame to be decoded.
 */
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

constexpr std::string_view kFirst = "Sounds/button_sound.ogg";
constexpr std::string_view kSecond = "Sounds/game_over.ogg";

class Effects : public GameTest {
protected:
    Effects() {
        launch([] { return std::make_shared<Scene>(std::make_shared<Layer>()); });
        audio().preloadEffect(kFirst);
        frame();
    }
};

TEST_F(Effects, ClipPlayedBeforeItIsDecodedSoundsLaterUnlessStoppedOrPaused) {
    const EffectId stopped = audio().playEffect(kSecond, {.pan = -1});
    audio().playEffect(kSecond, {.pan = 1});
    audio().stopEffect(stopped);
    audio().pauseAllEffects(PausedBy::Game);
    frame();
    EXPECT_FALSE(heard(kSecond));
    audio().resumeAllEffects(PausedBy::Game);
    EXPECT_EQ(timesHeard(kSecond), 1);
    // The pan tells the two requests apart: the one at -1 was stopped.
    EXPECT_EQ(lastHeard(kSecond).pan, 1);
}

TEST_F(Effects, PauseHoldsOnlyWhatIsPlayingAndLastsUntilEveryHolderLetsGo) {
    audio().playEffect(kFirst);
    audio().pauseAllEffects(PausedBy::Game);
    audio().playEffect(kSecond);
    frame();
    EXPECT_TRUE(!sounding(kFirst) && sounding(kSecond));
    audio().pauseAllEffects(PausedBy::Host);
    EXPECT_FALSE(sounding(kSecond));
    // Each holder releases only its own pause, so kFirst stays silent for Game.
    audio().resumeAllEffects(PausedBy::Host);
    EXPECT_TRUE(!sounding(kFirst) && sounding(kSecond));
    audio().resumeAllEffects(PausedBy::Game);
    EXPECT_TRUE(sounding(kFirst));
}

TEST_F(Effects, VolumeReachesEffectsThatArePlaying) {
    audio().playEffect(kFirst, {.gain = 0.5f});
    audio().setEffectsVolume(0.4f);
    // Gain times overall volume: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(speaker.channels[0].effect.volume, 0.2f);
}

TEST_F(Effects, StaleIdTouchesNothingAndTheOldestGivesWayWhenChannelsRunOut) {
    const EffectId finished = audio().playEffect(kFirst);
    advance(4);
    audio().playEffect(kSecond);
    frame();
    audio().stopEffect(finished);
    // Starts at 1 because kSecond already has a channel. One more clip then has to displace it as
    // the oldest.
    for (int i = 1; i < AudioDevice::kChannels; ++i) audio().playEffect(kFirst);
    EXPECT_TRUE(sounding(kSecond));
    audio().playEffect(kFirst);
    EXPECT_FALSE(sounding(kSecond));
}

}  // namespace
}  // namespace nightlanterns
