#pragma once

#include "Classes/Screen.h"
#include "engine/scene/VideoPlayer.h"

namespace nightlanterns {

// The intro: two splash pictures, the prologue video if the options ask for it, then the main menu,
// under which it lies for the rest of the run. It takes no touches and no keys.
class HelloWorld final : public Screen<HelloWorld> {
public:
    HelloWorld();

    // It is never uncovered, so its pictures can go.
    void onExit() override;

private:
    void showVideo();
    void videoEventCallback(VideoEvent event);
    void videoPlayOverCallback();
    void intro_ani() { goMainScreen(); }
    void goMainScreen();

    std::string _language;
    std::shared_ptr<TextureCache::Load> _secondPicture;
};

}  // namespace nightlanterns
