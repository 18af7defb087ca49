/*
 * Describes the window to the engine and, at launch, starts whatever scene the stored factory
 * makes.
 */
#include "Classes/GameApplication.h"

#include "Classes/HelloWorld.h"

namespace nightlanterns {

GameApplication::GameApplication(SettingsStore& store) : GameApplication(store, HelloWorld::createScene) {}

GameApplication::GameApplication(SettingsStore& store, SceneFactory firstScene)
    : _bridge(store), _firstScene(std::move(firstScene)) {}

DisplaySettings GameApplication::displaySettings() const {
    return {.title = "Nightlanterns",
            .designSize = kWindow,
            .frameInterval = 1.0 / 60,
            .surface = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8}};
}

bool GameApplication::onLaunch(Engine& engine) {
    // Attached before the factory runs, so host calls already reach the engine while the first
    // scene is built. A null scene makes the launch fail.
    _bridge.attach(&engine);
    ScenePtr scene = _firstScene();
    if (!scene) return false;
    engine.scenes().start(std::move(scene));
    return true;
}

}  // namespace nightlanterns
