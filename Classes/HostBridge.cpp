/*
 * Carries the host's calls into the game by two routes. Rewards and the language go straight to
 * the settings store and need no engine. Sound and closing act on the engine under the mutex that
 * attach also takes, and the sound calls do nothing while none is attached.
 */
#include "Classes/HostBridge.h"

#include <algorithm>

#include "Classes/rules/Settings.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

constexpr int kBoxesPerLottery = 3;

}  // namespace

void HostBridge::attach(Engine* engine) {
    const std::lock_guard lock(_mutex);
    _engine = engine;
    // A close that arrives before launch is remembered in _closed and carried out here, once there
    // is an engine to end.
    if (_engine != nullptr && _closed) _engine->end();
}

void HostBridge::addMoney(int amount) { _store.grant(kGold, amount); }

void HostBridge::addLottery() { _store.grant(kRandomBoxes, kBoxesPerLottery); }

void HostBridge::setLangcd(std::string_view code) {
    const auto* language = std::ranges::find(kLanguages, code, &Language::code);
    if (language == std::end(kLanguages)) return logDebug("########## Nothing ##########");
    _store.set(kLangCd, language->langCd);
}

void HostBridge::bgmPause() {
    const std::lock_guard lock(_mutex);
    if (_engine == nullptr) return;
    _engine->audio().setMusicPaused(true);
    _engine->audio().pauseAllEffects(PausedBy::Host);
}

void HostBridge::bgmResume() {
    const std::lock_guard lock(_mutex);
    if (_engine == nullptr) return;
    _engine->audio().setMusicPaused(false);
    _engine->audio().resumeAllEffects(PausedBy::Host);
}

void HostBridge::menuClose() {
    const std::lock_guard lock(_mutex);
    _closed = true;
    if (_engine != nullptr) _engine->end();
}

}  // namespace nightlanterns
