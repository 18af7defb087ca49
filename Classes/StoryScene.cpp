/*
 * Builds the story page for the stage just cleared, plays its sound after a short delay, and leads
 * on to the result. The page is worked out once, in the constructor, from the stored stage and the
 * language. After the last stage an ending picture plays first, and the Next button stays hidden
 * until it is over.
 */
#include "Classes/StoryScene.h"

#include <algorithm>

#include "Classes/ResultScene.h"
#include "Classes/rules/Difficulty.h"
#include "Classes/rules/Settings.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

struct StoryPage {
    std::string_view storySound;
    std::string_view fullPicture{};  // covers the page for good, and so carries its text
};

// One entry for each even stage, in order: stage 2 reads entry 0, stage 40 reads entry 19.
constexpr std::array<StoryPage, kStages / 2> kStory{{
    {"message_arrival.ogg", "cg1.jpg"},
    {"running.ogg"},
    {"iron_door_open.ogg"},
    {"walking.ogg"},
    {"walking.ogg", "cg2.jpg"},
    {"wooden_open_door.mp3"},
    {"walking.ogg"},
    {"walking.ogg"},
    {"cell_phone_vibrate.mp3"},
    {"running_up_stairs.ogg", "cg3.jpg"},
    {"empty.ogg"},
    {"broken_window.ogg"},
    {"running.ogg"},
    {"walking.ogg"},
    {"breaking_door.ogg", "cg4.jpg"},
    {"zombie_bite.ogg"},
    {"empty.ogg"},
    {"drinking.ogg"},
    {"running.ogg"},
    {"empty.ogg"},
}};

}  // namespace

StoryScene::StoryScene() {
    // This button rests in its lit picture, to draw the eye.
    nextButton = &add<Button>({.at = kWindow.at(0.5, 0.07), .z = 3},
                              ButtonPictures{"story_next_select.png", "story_next_non.png"}, [this] { goResult(); });

    const int stage = currentStage(settings());
    // Stage 1 would give -1, so the index is held at 0.
    const int index = std::max(stage / 2 - 1, 0);
    logDebug("current_text = %d ####, current_stage = %d ####", index, stage);
    const StoryPage& page = kStory.at(index);
    const std::string folder = "story" + languageSuffix(settings()) + "/";

    if (!page.fullPicture.empty()) add<Sprite>({.at = kCentre, .z = 2}, folder + std::string(page.fullPicture));
    // The ending shares depth 2 with the full picture but is added later. It takes 1 + 3 + 1
    // seconds, and then ending() brings back the button, the only way on.
    if (stage == kStages) {
        nextButton->setVisible(false);
        add<Sprite>({.at = kCentre, .z = 2}, "story/cg_ending.jpg")
            .run(sequence(fadeIn(1.0), wait(3.0), fadeOut(1.0), call([this] { ending(); })));
    }

    // Kept in a member because effectPlay runs after the constructor has returned.
    _sound = "Sounds/story/" + std::string(page.storySound);
    audio().preloadEffect(_sound);
    auto& pagePicture = add<Sprite>({.at = kCentre, .z = 1}, folder + std::to_string(index + 1) + ".png");
    pagePicture.run(sequence(wait(page.fullPicture.empty() ? 1.0 : 2.0), call([this] { effectPlay(); })));
    add<Sprite>({.at = kCentre}, kPlaceholder);
}

void StoryScene::effectPlay() const { audio().playEffect(_sound); }

void StoryScene::goResult() {
    playClick();
    pushWithFade(*this, ResultScene::createScene());
}

}  // namespace nightlanterns
