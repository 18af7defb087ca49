#pragma once

#include "Classes/LaneScreen.h"
#include "Classes/UI_PopupWindowBase.h"
#include "Classes/play/Hud.h"
#include "Classes/play/Sheets.h"
#include "Classes/play/SwipeTrail.h"
#include "Classes/play/WeaponChangeDialog.h"
#include "Classes/rules/Swipe.h"

namespace nightlanterns {

// The numbers by which the play screens differ.
struct PlayRules {
    std::span<const Weapon> weapons;  // those that the screen knows
    float killLength;                 // of a swipe in a zombie's band
    PerWeapon<float> trailWidth;
    Seconds trailFade;
    WeaponChangeDialog::Layout dialogLayout;
};

// The gameplay that stages, survival and the tutorial share: the approach, bites and kills, the
// swipe, stamina, the weapon dialog and the pause popup. A new game starts each time the screen is
// entered.
class PlayScreen : public LaneScreen {
public:
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(Key key) final;

protected:
    static constexpr Seconds kStepInterval = 0.3;
    static constexpr int kFirstStrikeStep = 7;

    // What the player brings into a game.
    struct Loadout {
        int health;
        float stamina;
        PerWeapon<int> enchantLevels{};
    };

    explicit PlayScreen(const PlayRules& rules) : LaneScreen(0.1, 0.1f), _rules(rules) {}

    virtual void game_init() = 0;
    // The common part of `game_init`. It leaves the spawn clock stopped.
    void resetGame(const Loadout& loadout);
    // The weapon dialog will lie over what has been added so far, the heads-up display apart.
    void setWeaponChangeView() { _weaponChangeLayer = &add<Node>({}); }

    // Makes the random choices of a zombie's first step, and returns its clip.
    virtual std::string beginApproach(ZombieLane lane) = 0;
    // Each later step but the bite, with the progress before it.
    virtual void onWalkingStep(ZombieLane lane, float progress) = 0;
    // By a bite or a kill.
    virtual void onApproachEnded(ZombieLane /*lane*/) {}
    // Shows a bite that has cost health.
    virtual void zombieToHit(ZombieLane lane) = 0;
    virtual void onKill(ZombieLane lane) = 0;
    // What a movement of the finger adds to each lane's slash.
    virtual PerLane<float> slashLengths(Vec2 from, Vec2 to) const = 0;
    // The finger has lifted, and the stamina is paid.
    virtual void onSwingEnded() {}

    // Whether the lane's zombie can be slashed.
    bool inStrikeWindow(ZombieLane lane) const { return _approachStepCount[lane] >= kFirstStrikeStep; }
    PerLane<float> onlyInStrikeWindow(PerLane<float> lengths) const;

    bool isPaused() const { return _isWeaponDialogOpen || _isPausePopupOpen; }
    void setStamina(float value);
    void stopTiredWarning();
    // Takes the weapon's reach and shows it on the weapon button.
    void holdWeapon(const Weapon& weapon);
    // So that no frame of a game has to decode them.
    void preloadPictures(const std::vector<std::string>& pictures);

    PlayAnimations _animations;
    std::optional<Hud> _hud;  // from the first game on
    // Holds the banners, alerts and effects. It is hidden while the weapon dialog is open, which they
    // would otherwise cover, frozen, for as long as it stays.
    Node* _overlay = nullptr;
    float stamina = 100;
    const Weapon* _weaponInHand = &kDagger;  // as of the touch's start; null if the stored number is no weapon
    int _weaponReach = 0;

private:
    void approachStep(ZombieLane lane) final;
    void bite(ZombieLane lane);
    void removeZombie(ZombieLane lane, Vec2 point);

    bool onTouchBegan(Vec2 point) final;
    void onTouchMoved(Vec2 point) final;
    void onTouchEnded(Vec2 point) final;
    void addMotionStreakPoint(Vec2 point);
    void darod_Tired();

    void setWeaponDialog();
    void closeWeaponDialog(const Weapon* picked);
    void game_Pause();
    void popCallback_Ok(UI_PopupWindowBase& popup);
    void pausePlay();
    void resumePlayIfUncovered();
    void abandonPausedGame();

    const Weapon* storedWeapon() const;
    void preloadPlayFiles();

    PlayRules _rules;
    PerWeapon<int> _enchantLevel{};
    Swipe _swipe;
    SwipeTrail _trail;
    Node* _weaponChangeLayer = nullptr;
    bool _isWeaponDialogOpen = false;
    bool _isPausePopupOpen = false;
    std::map<std::string, std::shared_ptr<TextureCache::Load>> _preloads;
};

}  // namespace nightlanterns
