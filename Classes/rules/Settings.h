#pragma once

#include <string>

#include "engine/storage/SettingsStore.h"

// What the game keeps. The keys of a weapon are in Weapons.h and that of a lane in Lanes.h.
namespace nightlanterns {

// Options.
inline constexpr Setting<int> kVolumeValue{"volume_value", 5};
inline constexpr Setting<bool> kVibrationValue{"vibration_value", true};
inline constexpr Setting<bool> kIntroMovieValue{"intro_movie_value", true};
inline constexpr Setting<int> kLangCd{"lang_cd", 1};
inline constexpr Setting<bool> kInstallFirst{"install_first", true};

// What the player has won and bought.
inline constexpr Setting<int> kGold{"gold", 2000};
inline constexpr Setting<int> kRandomBoxes{"random_box_purchase_count"};
inline constexpr Setting<int> kHealthLevel{"health_level", 1};
inline constexpr Setting<int> kStaminaLevel{"stamina_level", 1};
inline constexpr Setting<int> kWeaponNum{"weapon_num", 1};
inline constexpr Setting<int> kStageClearNum{"stage_clear_num", 1};  // the highest open stage
inline constexpr Setting<int> kHighscore{"highscore"};

// The next game.
inline constexpr Setting<int> kCurrentStage{"current_stage", 1};
inline constexpr Setting<int> kLevel{"level", 1};
inline constexpr Setting<int> kClearKill{"clear_kill", 1};
inline constexpr Setting<bool> kEasyMode{"easy_mode"};

// The last game, for the results screen.
inline constexpr Setting<int> kTotalKill{"total_kill"};
inline constexpr Setting<int> kSwingNum{"swing_num"};
inline constexpr Setting<bool> kStageMode{"stage_mode"};
inline constexpr Setting<bool> kClearFlag{"clear_flag"};

// Counters that go round.
inline constexpr Setting<int> kAdCount{"ad_count"};
inline constexpr Setting<int> kGameOverNum{"gameover_num"};

// A record of what a screen is in the middle of. Nothing is decided by these, because they outlive
// the screen and the process and so go stale.
inline constexpr Setting<bool> kStaminaDown{"stamina_down"};
inline constexpr Setting<bool> kPauseOn{"pause_on"};
inline constexpr Setting<int> kSelectedWeapon{"selected_weapon"};
inline constexpr Setting<int> kBuyWeaponNum{"buy_weapon_num"};
inline constexpr Setting<int> kUpgradeNum{"upgrade_num", 1};
inline constexpr Setting<int> kCurrentEnchantWeapon{"current_enchant_weapon", 1};
inline constexpr Setting<int> kCurrentEnchantFee{"current_enchant_fee"};

struct Language {
    int langCd;
    std::string_view code;
    std::string_view suffix;  // in the names of its files and folders
};
inline constexpr Language kLanguages[] = {{1, "en", ""}, {2, "ja", "_ja"}, {3, "zh", "_zh"}};

// English for a `lang_cd` that names no language.
inline std::string languageSuffix(SettingsStore& store) {
    const int langCd = store.get(kLangCd);
    for (const Language& language : kLanguages) {
        if (language.langCd == langCd) return std::string(language.suffix);
    }
    return "";
}

}  // namespace nightlanterns
