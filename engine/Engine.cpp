#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

namespace nightlanterns {
namespace {

// A stall counts as no more than this, so that it never costs the player a bite.
constexpr Seconds kLongestFrame = 0.1;

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(const Devices& devices, Size designSize)
    : _devices(devices),
      _resources(devices.resourceFolders),
      _random(devices.wallClock),
      _textures(_resources, devices.decoder, devices.canvas, devices.makeLoader()),
      _audio(_resources, devices.decoder, devices.audio, devices.makeLoader()),
      _scenes(designSize,
              [this, designSize] {
                  _textures.releaseUnused(designSize.width);
                  settings().checkpoint();
              }),
      _input(_scenes) {
    assert(currentEngine == nullptr);
    currentEngine = this;
    settings().setWriteThrough(false);
}

Engine::~Engine() {
    _scenes.clear();
    // The host may still call in, and the player may copy the file away as soon as the game is over.
    settings().setWriteThrough(true);
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine != nullptr);
    return *currentEngine;
}

void Engine::update(Seconds elapsed) {
    if (_framesStopped || _ended) return;
    if (_scenes.isChanging()) _input.discard();
    _scenes.applyRequest();
    _input.deliver();
    _textures.completeLoads();
    settings().storeKept();
    _scenes.advance(std::min(elapsed, kLongestFrame));
}

void Engine::stopFrames() {
    _framesStopped = true;
    _input.discard();
    _scenes.enterBackground();
    settings().checkpoint();
}

}  // namespace nightlanterns
