/*
 * Each button hands its own Offer to upgrade, which makes one call to the host and waits for no
 * answer. A timer calls coin_modify once a second, so gold granted by the host shows while the
 * page is open.
 */
#include "Classes/FreeCoinScene.h"

#include "Classes/HostBridge.h"
#include "engine/base/Log.h"

namespace nightlanterns {

FreeCoinScene::FreeCoinScene() : Screen(Tab::Coins) {
    add<Button>({.at = kWindow.at(0.3, 0.4), .z = 3}, buttonPair("watch_video"), [] { upgrade(Offer::Video); });
    add<Button>({.at = kWindow.at(0.7, 0.4), .z = 3}, buttonPair("download"), [] { upgrade(Offer::Download); });
    schedule("coin_modify", 1.0, [this] { coin_modify(); });
}

void FreeCoinScene::upgrade(Offer offer) {
    switch (offer) {
        case Offer::Video: return HostBridge::showUnity();
        case Offer::Download: return HostBridge::startAdPop();
    }
}

void FreeCoinScene::onEnter() { logDebug("### onEnter ###"); }

void FreeCoinScene::onExit() { logDebug("### onExit ###"); }

}  // namespace nightlanterns
