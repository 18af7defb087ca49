#pragma once

#include <mutex>

#include "engine/Engine.h"

namespace nightlanterns {

// Everything that passes between the game and the host activity.
class HostBridge {
public:
    explicit HostBridge(SettingsStore& store) : _store(store) {}

    // The engine that the entry points act on: null before launch and after the end.
    void attach(Engine* engine);

    // Host to game. They act at once, on any thread and at any time.
    void addMoney(int amount);
    void addLottery();
    void setLangcd(std::string_view code);
    void bgmPause();
    void bgmResume();
    void menuClose();

    // Game to host, on the main thread. Rewards come back only through the entry points.
    static void startRank() { call("startRank"); }
    static void appFinish() { call("appFinish"); }
    static void goToMarket(int entry) { call("goToMarket", std::to_string(entry)); }
    static void showUnity() { call("showUnity"); }
    static void startAdPop() { call("startAdPop"); }
    static void showFullAD() { call("showFullAD"); }
    static void saveScore(int bestKills) { call("saveScore", std::to_string(bestKills)); }
    static void setVibration() { call("setVibration"); }

private:
    static void call(const char* method, const std::optional<std::string>& argument = std::nullopt) {
        Engine::current().host().call(method, argument);
    }

    SettingsStore& _store;
    std::mutex _mutex;
    Engine* _engine = nullptr;
    bool _closed = false;
};

}  // namespace nightlanterns
