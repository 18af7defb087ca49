#pragma once

#include <array>

#include "Classes/Page.h"

namespace nightlanterns {

// The volume, vibration and prologue options, and the way back into the tutorial. The stored volume
// is applied when this screen is built and when a bar is tapped, and at no other time.
class OptionsScene final : public Screen<OptionsScene, Page> {
public:
    OptionsScene();

private:
    void init_volume();
    void applyVolume(int level);

    void setVolume(int level);
    void setVibration();
    void setIntroVideo();
    void goTutorial();

    std::array<Button*, 5> volumeItems{};
    Button* vibrationItem = nullptr;
    Button* introItem = nullptr;
};

}  // namespace nightlanterns
