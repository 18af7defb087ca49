#include "Classes/FreeCoinScene.h"

#include "Classes/HostBridge.h"
#include "engine/base/Log.h"

namespace nightlanterns {

FreeCoinScene::FreeCoinScene() : Screen(Tab::Coins) {
    add<Button>({.at = kWindow.at(0.3, 0.4), .z = 3}, buttonPair("watch_video"), HostBridge::showUnity);
    add<Button>({.at = kWindow.at(0.7, 0.4), .z = 3}, buttonPair("download"), HostBridge::startAdPop);
    schedule("coin_modify", 1.0, [this] { coin_modify(); });
}

void FreeCoinScene::onEnter() { logDebug("### onEnter ###"); }

void FreeCoinScene::onExit() { logDebug("### onExit ###"); }

}  // namespace nightlanterns
