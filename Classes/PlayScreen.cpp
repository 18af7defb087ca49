/*
 * Runs a game from entry to exit. onEnter calls game_init, whose common part, resetGame, drops the
 * old children and builds the display, overlay and counters anew. From then on approachStep brings
 * a lane's zombie closer until it bites, while the touch handlers add up slash lengths that can
 * kill it and charge stamina when the finger lifts. The weapon dialog and the pause popup share
 * one paused state, and play resumes only when neither is open.
 */
#include "Classes/PlayScreen.h"

#include "Classes/UIPopupWindow.h"
#include "Classes/play/Effects.h"
#include "Classes/play/ZombieSounds.h"
#include "Classes/rules/Settings.h"

namespace nightlanterns {
namespace {

// Must stay floats: nine additions of 0.1f just pass 1.0, which makes the tenth step the bite.
constexpr float kProgressPerStep = 0.1f;
// A zombie that starts at 0.1 is below this on its first step only: one addition brings it to
// about 0.2, and later steps go to onWalkingStep.
constexpr float kFirstStepUpTo = 0.11f;
constexpr float kBiteBeyond = 1.0f;

constexpr float kStaminaPerSwing = 0.5f;
constexpr float kTiredAt = 5;
constexpr Seconds kTiredInterval = 2;
constexpr std::string_view kTiredTimer = "darod_Tired";

constexpr const char* kPauseBoard = "pause-popup_board.png";
enum PauseChoice { kResume = 1, kGoToMain };

ButtonPictures resumePictures() { return buttonPair("resume"); }
ButtonPictures goToMainPictures() { return {"popup_go_to_main_non.png", "go_to_main_select.png"}; }

}  // namespace

void PlayScreen::onEnter() {
    audio().stopMusic();
    game_init();
}

void PlayScreen::onExit() { abandonPausedGame(); }

void PlayScreen::resetGame(const Loadout& loadout) {
    // This destroys the last game's overlay and weapon layer along with everything else, so both
    // pointers must be set again before use: _overlay below, the weapon layer by
    // setWeaponChangeView after this method.
    removeAllChildren();
    stopSpawnClock();
    stopTiredWarning();
    dice().seedFromTime();
    resetLanes();
    settings().set(kStaminaDown, false);
    settings().set(kPauseOn, false);
    _killCount = _swingCount = 0;
    _trail.restartCount();

    _enchantLevel = loadout.enchantLevels;
    _weaponInHand = storedWeapon();
    // If the stored number is no weapon, the dagger supplies the picture and reach, while
    // _weaponInHand stays null and so gives no trail, swing or slash sound.
    const Weapon& weapon = _weaponInHand != nullptr ? *_weaponInHand : kDagger;
    _hud.emplace(
        *this, weapon, [this] { game_Pause(); }, [this] { setWeaponDialog(); });
    _overlay = &add<Node>({.z = 2});
    // Needs the enchant levels for the reach and _hud for the button, so it comes after both are
    // set.
    holdWeapon(weapon);
    setStamina(loadout.stamina);
    health = loadout.health;
    _hud->showHealth(health);

    preloadPlayFiles();
}

void PlayScreen::preloadPlayFiles() {
    preloadPictures(effectPictures());
    preloadPictures(WeaponChangeDialog::pictures(_rules.weapons, _enchantLevel));
    preloadPictures({kPauseBoard, resumePictures().normal, resumePictures().pressed, goToMainPictures().normal,
                     goToMainPictures().pressed});
    preloadZombieSounds(".ogg");
    for (const std::string_view sound : {kHurtSound, kTiredSound, kGameOverSound}) audio().preloadEffect(sound);

    for (const Weapon& weapon : _rules.weapons) {
        preloadPictures({std::string(weapon.trailPicture), std::string(weapon.buttonPicture)});
        audio().preloadEffect(weapon.brokenSound());
        for (int index = 0; index < kSwingClips; ++index) audio().preloadEffect(weapon.swingSound(index));
    }
}

void PlayScreen::preloadPictures(const std::vector<std::string>& pictures) {
    // The map keeps the load handles as members. A later game asks for the same names and replaces
    // the entries instead of adding to them.
    for (const std::string& picture : pictures) _preloads[picture] = textures().loadAsync(picture);
}

const Weapon* PlayScreen::storedWeapon() const { return findWeapon(settings().get(kWeaponNum), _rules.weapons); }

void PlayScreen::holdWeapon(const Weapon& weapon) {
    _weaponReach = weapon.reach(_enchantLevel[weapon]);
    _hud->showWeapon(weapon);
}

void PlayScreen::approachStep(ZombieLane lane) {
    // A rise in level may have armed the lane again, and it never has two zombies.
    _respawnCountdown[lane] = kIdle;
    const float before = progress(lane);
    // Checked before the addition, so the step that bites neither moves the zombie nor counts as
    // an approach step.
    if (before > kBiteBeyond) return bite(lane);

    setProgress(lane, before + kProgressPerStep);
    ++_approachStepCount[lane];
    if (before > kFirstStepUpTo) return onWalkingStep(lane, before);

    // The player must hear it, whatever the options say.
    audio().setEffectsVolume(1);
    // The id is kept so that a kill can cut the clip short in removeZombie.
    _approachSoundId[lane] = audio().playEffect(beginApproach(lane), {.pan = kLanePan[lane]});
}

void PlayScreen::bite(ZombieLane lane) {
    onApproachEnded(lane);
    endApproach(lane);
    // With no health left, a bite is only heard: health stays as it is, and zombieToHit is not
    // called.
    if (health <= 0) {
        audio().playEffect(biteSound(lane));
        return;
    }
    health -= kBiteDamage;
    _hud->showHealth(health);
    zombieToHit(lane);
    audio().playEffect(kHurtSound);
}

void PlayScreen::removeZombie(ZombieLane lane, Vec2 point) {
    onApproachEnded(lane);
    audio().stopEffect(_approachSoundId[lane]);
    if (_weaponInHand != nullptr) audio().playEffect(_weaponInHand->slashSound());
    _hud->showKills(++_killCount);
    endApproach(lane);

    const int degrees = dice().below(360);
    showBlood(*_overlay, dice().pick(_animations.blood), point, degrees);
    onKill(lane);
}

// Works on its own copy and clears the lanes whose zombie has taken fewer than kFirstStrikeStep
// steps. A swipe begun after step 6 therefore gains length only from what it covers after step 7.
PerLane<float> PlayScreen::onlyInStrikeWindow(PerLane<float> lengths) const {
    for (const ZombieLane lane : kLanes) {
        if (!inStrikeWindow(lane)) lengths[lane] = 0;
    }
    return lengths;
}

bool PlayScreen::onTouchBegan(Vec2 point) {
    _swipe = Swipe(point);
    // Read afresh for each touch, so a weapon changed since the last one takes effect here and
    // stays the same for the whole swipe.
    _weaponInHand = storedWeapon();
    std::optional<TrailStyle> style;
    if (_weaponInHand != nullptr) {
        style = {_weaponInHand->trailPicture, _rules.trailWidth[*_weaponInHand], _rules.trailFade};
    }
    _trail.resetMotionStreak(*this, style);
    if (!isPaused()) {
        // The first point still counts with the touch before, whose swing it may complete.
        addMotionStreakPoint(point);
        _trail.restartCount();
    }
    return true;
}

void PlayScreen::onTouchMoved(Vec2 point) {
    if (isPaused()) return;
    // Taken before the swipe is given the new point, because the slash is measured along the
    // segment between the two.
    const Vec2 from = _swipe.point();
    _swipe.calculateSwingLength(point, _weaponReach);
    if (!_swipe.isWithinReach(_weaponReach)) return;

    const PerLane<float> lengths = slashLengths(from, point);
    // Lengths add up over the whole touch, so several short movements can kill together. They are
    // added even without stamina, but then the return below prevents kills and trail.
    for (const ZombieLane lane : kLanes) _swipe.addSlashLength(lane, lengths[lane]);
    if (stamina <= 0) return;

    for (const ZombieLane lane : kLanes) {
        // The length must exceed killLength: at a limit of 100, a slash of exactly 100 does not
        // kill. One movement can kill in several lanes.
        if (_walking[lane] && _swipe.slashLength(lane) > _rules.killLength) removeZombie(lane, point);
    }
    if (_swipe.hasReachLeft(_weaponReach)) addMotionStreakPoint(point);
}

void PlayScreen::onTouchEnded(Vec2 /*point*/) {
    if (_isWeaponDialogOpen) return;
    // The charge does not depend on how far the finger went, so a mere tap costs as much as a long
    // swipe.
    if (stamina > 0 && ownsAnyUnit(settings(), _rules.weapons)) {
        // Compares the stamina before payment, with a tolerance of half a charge. In steps of 0.5
        // only 5.0 matches, since 5.5 and 4.5 are both 0.5 away and the limit is 0.25, so the
        // timer is set once on the way down.
        if (std::abs(stamina - kTiredAt) < kStaminaPerSwing / 2) {
            schedule(kTiredTimer, kTiredInterval, [this] { darod_Tired(); });
        }
        setStamina(stamina - kStaminaPerSwing);
    }
    // Called after the payment, so an override sees the reduced stamina. It also runs when there
    // was nothing left to pay.
    onSwingEnded();
    ++_swingCount;
}

void PlayScreen::addMotionStreakPoint(Vec2 point) {
    // The trail takes the point first, whether or not a weapon is owned; the swing sound needs
    // both a true result from addPoint and an owned weapon.
    if (!_trail.addPoint(point, 1) || !ownsAnyUnit(settings(), _rules.weapons)) return;
    const int clip = dice().below(kSwingClips);
    if (_weaponInHand != nullptr) audio().playEffect(_weaponInHand->swingSound(clip));
}

void PlayScreen::setStamina(float value) {
    stamina = value;
    _hud->showStamina(stamina);
}

void PlayScreen::darod_Tired() {
    settings().set(kStaminaDown, true);
    audio().playEffect(kTiredSound);
    showTiredFlash(*_overlay);
}

void PlayScreen::stopTiredWarning() { unschedule(kTiredTimer); }

void PlayScreen::setWeaponDialog() {
    // Set before anything else, since touches and resumePlayIfUncovered go by this flag.
    _isWeaponDialogOpen = true;
    _hud->setWeaponButtonEnabled(false);
    _overlay->setVisible(false);
    pausePlay();
    _weaponChangeLayer->add<WeaponChangeDialog>({}, _rules.dialogLayout, _rules.weapons, _enchantLevel,
                                                [this](const Weapon* picked) { closeWeaponDialog(picked); });
}

void PlayScreen::closeWeaponDialog(const Weapon* picked) {
    // A null pick leaves the weapon as it was. The new one is shown only once its number has been
    // stored, so that the button and the next touch agree.
    if (picked != nullptr && settings().set(kWeaponNum, picked->id)) holdWeapon(*picked);
    _isWeaponDialogOpen = false;
    _weaponChangeLayer->removeAllChildren();
    _hud->setWeaponButtonEnabled(true);
    _overlay->setVisible(true);
    playClick();
    // The back key can open the pause popup over this dialog. Closing the dialog then leaves the
    // game paused until the popup is closed too.
    resumePlayIfUncovered();
}

void PlayScreen::onKeyReleased(Key key) {
    if (key == Key::Back) game_Pause();
}

void PlayScreen::game_Pause() {
    // Keeps a second press of the back key or button from stacking another popup.
    if (_isPausePopupOpen) return;
    _isPausePopupOpen = true;
    settings().set(kPauseOn, true);
    pausePlay();

    const auto popup = UIPopupWindow::onBoard(kPauseBoard, std::bind_front(&PlayScreen::popCallback_Ok, this));
    popup->addButton(resumePictures(), {130, 0}, "", kResume);
    popup->addButton(goToMainPictures(), {-110, 0}, "", kGoToMain);
    popup->showPopup(this);
}

void PlayScreen::popCallback_Ok(UI_PopupWindowBase& popup) {
    playClick();
    popup.closePopup();
    settings().set(kPauseOn, false);
    if (popup.getResult() == kGoToMain) {
        // The popup flag must still be set here, because abandonPausedGame does nothing when the
        // game is not paused. It also lifts the scene pause, without which the menu would stay
        // frozen.
        abandonPausedGame();
        scenes().popToLevel(*this, MainMenuLevel);
    } else {
        _isPausePopupOpen = false;
        resumePlayIfUncovered();
    }
}

void PlayScreen::pausePlay() {
    playClick();
    audio().pauseAllEffects(PausedBy::Game);
    scenes().setPaused(true);
}

void PlayScreen::resumePlayIfUncovered() {
    // Callers clear their own flag first; a flag still set here belongs to the other window.
    if (isPaused()) return;
    audio().resumeAllEffects(PausedBy::Game);
    scenes().setPaused(false);
}

// The paused clips go too, or a later game's resume would play zombies that are not there.
void PlayScreen::abandonPausedGame() {
    if (!isPaused()) return;
    _isWeaponDialogOpen = _isPausePopupOpen = false;
    audio().discardPausedEffects(PausedBy::Game);
    scenes().setPaused(false);
}

}  // namespace nightlanterns
