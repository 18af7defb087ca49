/*
 * Plays a game by the rules of a difficulty level and the player's stored upgrades. The
 * constructor starts loading the sprite sheets and uses blank animations until the last has
 * arrived. game_init reads upgrades and level for each new game, and the overrides then take spawn
 * times, slash bands and bite positions from that level's rules. Each lifted finger wears the
 * weapon in hand, and death plays a sequence that ends in GameOver.
 */
#include "Classes/RoundScreen.h"

#include "Classes/HostBridge.h"
#include "Classes/play/Effects.h"
#include "Classes/play/ZombieSounds.h"
#include "Classes/rules/Shop.h"
#include "Classes/rules/Wear.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

constexpr PlayRules kRules{.weapons = kWeapons,
                           .killLength = 100,
                           .trailWidth = {20, 40, 40, 40, 40, 40, 40},
                           .trailFade = 0.75,
                           .dialogLayout = WeaponChangeDialog::Layout::TwoRows};

// Too short for any swipe to kill.
constexpr int kBareHandsReach = 1;

// The texts take turns, across games and launches.
int takeGameOverText() {
    // Stays 0 if the stored number is out of range, in which case text 0 is shown and 1 is stored
    // for the next time.
    int text = 0;
    settings().update(kGameOverNum, [&](int stored) {
        if (stored >= 0 && stored < kGameOverTexts) text = stored;
        return (text + 1) % kGameOverTexts;
    });
    return text;
}

}  // namespace

RoundScreen::RoundScreen(const Mode& mode) : PlayScreen(kRules), _mode(mode) {
    _animations = PlayAnimations::blank();
    addLoadingLabel(*this, "loading...", -20);
    _sheetLoads = loadSheets([this] { loadingCallBack(); });
}

void RoundScreen::loadingCallBack() {
    logDebug("_numberOfLoadedSprites = %d", ++_numberOfLoadedSprites);
    // The callback comes once per sheet, and only the last one swaps in the real animations.
    if (_numberOfLoadedSprites != kNumberOfSheets) return;
    removeChild(kLoadingLabelTag);
    logDebug("removeChild _labelLoading");
    setSpriteFrame();
}

void RoundScreen::onExit() {
    PlayScreen::onExit();
    logDebug("### onExit ###");
}

void RoundScreen::game_init() {
    Loadout loadout{kHealthUpgrade.percent(settings()), static_cast<float>(kStaminaUpgrade.percent(settings()))};
    for (const Weapon& weapon : kWeapons) loadout.enchantLevels[weapon] = enchantLevel(settings(), weapon);
    // Read before the spawn clock starts, because the lane pattern and the respawn times depend on
    // it.
    _level = settings().get(kLevel);
    resetGame(loadout);
    // The order matters: resetGame removes all children, which would include this layer, and
    // leaves the spawn clock stopped, so the clock is started last.
    setWeaponChangeView();
    startSpawnClock();
}

LanePattern RoundScreen::lanePattern() const { return levelRules() != nullptr ? levelRules()->pattern : LanePattern{}; }

int RoundScreen::zombieRespawnSec() {
    const auto [least, spread] = levelRules()->respawn;
    // The draw stays below spread: a least of 3 and a spread of 4 would give 3 to 6 seconds.
    return least + dice().below(spread);
}

// Everything is heard to swell with this one lane's zombie.
void RoundScreen::onWalkingStep(ZombieLane lane, float progress) {
    // The volume follows the progress up to about 1, until the first step of a zombie in any lane
    // sets it to full again.
    if (lane == ZombieLane::LeftCenter) audio().setEffectsVolume(progress);
}

void RoundScreen::zombieToHit(ZombieLane lane) {
    showBite(*_overlay, _animations.bite.at(biteZombieKind(lane)), levelRules()->biteX[lane], _level > 2);
    vibrate();
}

int RoundScreen::biteZombieKind(ZombieLane /*lane*/) { return dice().below(kZombieKinds); }

PerLane<float> RoundScreen::slashLengths(Vec2 from, Vec2 to) const {
    // Without rules for the level there are no bands to cut, so a swipe adds nothing.
    if (levelRules() == nullptr) return {};
    return onlyInStrikeWindow(splitSegment(*levelRules()->bands, from, to));
}

void RoundScreen::onDeath() {
    // Otherwise the tired sound and flash would go on repeating during the death sequence.
    stopTiredWarning();
    audio().playEffect(kGameOverSound);
    showGameOver(*_overlay, dice().pick(_animations.gameOver), takeGameOverText(), [this] { GameOver(); });
}

void RoundScreen::vibrate() {
    if (settings().get(kVibrationValue)) HostBridge::setVibration();
}

void RoundScreen::onSwingEnded() {
    if (_weaponInHand != nullptr) setDurability(*_weaponInHand);
}

void RoundScreen::setDurability(const Weapon& weapon) {
    // The stamina has already been paid, so the swing that spends the last of it passes false
    // here.
    switch (wearWeapon(settings(), weapon, stamina > 0)) {
        case WearNews::None: break;
        case WearNews::Broke:
            audio().playEffect(weapon.brokenSound());
            showBrokenAlert(*_overlay, weapon);
            brokenWeaponChange(weapon);
            break;
        case WearNews::NoWeapon:
            showNoWeaponAlert(*_overlay, _mode.noWeaponTint);
            holdWeapon(kDagger);
            // Must follow holdWeapon, which sets the dagger's own reach. The button shows a
            // dagger, but a reach of 1 lets no swipe kill.
            _weaponReach = kBareHandsReach;
            break;
    }
}

// Updates the reach and the button at once; _weaponInHand is read again when the next touch
// begins.
void RoundScreen::brokenWeaponChange(const Weapon& broken) { holdWeapon(weaponFallback(settings(), broken)); }

}  // namespace nightlanterns
