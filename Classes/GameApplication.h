#pragma once

#include "Classes/HostBridge.h"
#include "engine/Application.h"

namespace nightlanterns {

// The game as a whole, one to a process. It exists, with its bridge, from the loading of the library.
class GameApplication final : public Application {
public:
    using SceneFactory = std::function<ScenePtr()>;

    // The first scene is the intro, unless another is given.
    explicit GameApplication(SettingsStore& store);
    GameApplication(SettingsStore& store, SceneFactory firstScene);

    HostBridge& bridge() { return _bridge; }

    DisplaySettings displaySettings() const override;
    bool onLaunch(Engine& engine) override;
    void onEnterBackground(Engine& engine) override { engine.stopFrames(); }
    void onEnterForeground(Engine& engine) override { engine.startFrames(); }
    void onEnd() override { _bridge.attach(nullptr); }

private:
    HostBridge _bridge;
    SceneFactory _firstScene;
};

}  // namespace nightlanterns
