#pragma once

#include "Classes/Screen.h"

namespace nightlanterns {

// The story page that follows a cleared even stage, which `current_stage` still holds. Next is the
// only way on, and the stage's coins are paid when it is pressed.
class StoryScene final : public Screen<StoryScene> {
public:
    StoryScene();

    // It stays on the stack, never to be uncovered: twenty of them must not keep their pictures.
    void onExit() override { removeAllChildren(); }

private:
    void effectPlay() const;
    void ending() { nextButton->setVisible(true); }
    void goResult();

    std::string _sound;
    Button* nextButton = nullptr;
};

}  // namespace nightlanterns
