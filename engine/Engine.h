#pragma once

#include <atomic>

#include "engine/Host.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Random.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Input.h"
#include "engine/storage/SettingsStore.h"

namespace nightlanterns {

// What an engine runs on: real devices in the window, stand-ins in a test. They must outlive it.
struct Devices {
    Canvas& canvas;
    AudioDevice& audio;
    Decoder& decoder;
    Host& host;
    SettingsStore& settings;
    std::vector<std::filesystem::path> resourceFolders;
    std::function<std::unique_ptr<Loader>()> makeLoader = [] { return std::make_unique<LoaderThread>(); };
    Random::WallClock wallClock = [] { return std::time(nullptr); };
};

// Owns the services that scenes use and runs their frames. One exists at a time, and scenes reach
// it through the functions below this class. Main thread only, unless a service says otherwise.
class Engine {
public:
    Engine(const Devices& devices, Size designSize);
    ~Engine();

    static Engine& current();

    // One frame's scene change, input, finished loads, timers and actions.
    void update(Seconds elapsed);
    void draw() const { _scenes.draw(_devices.canvas); }

    // In the background no time passes. Audio is the host's to pause.
    void stopFrames();
    void startFrames() { _framesStopped = false; }

    // Ends the game: no scene runs again. Safe from any thread.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    Input& input() { return _input; }
    SceneManager& scenes() { return _scenes; }
    TextureCache& textures() { return _textures; }
    AudioPlayer& audio() { return _audio; }
    Random& dice() { return _random; }
    Resources& resources() { return _resources; }
    SettingsStore& settings() const { return _devices.settings; }
    Host& host() const { return _devices.host; }
    Canvas& canvas() const { return _devices.canvas; }
    Decoder& decoder() const { return _devices.decoder; }

private:
    Devices _devices;
    Resources _resources;
    Random _random;
    TextureCache _textures;
    AudioPlayer _audio;
    SceneManager _scenes;
    Input _input;
    bool _framesStopped = false;
    std::atomic<bool> _ended = false;
};

inline SceneManager& scenes() { return Engine::current().scenes(); }
inline TextureCache& textures() { return Engine::current().textures(); }
inline AudioPlayer& audio() { return Engine::current().audio(); }
inline SettingsStore& settings() { return Engine::current().settings(); }
inline Random& dice() { return Engine::current().dice(); }

}  // namespace nightlanterns
