/*
 * Lets the player pick a weapon during play and reports the choice through _onClose. A tap on a
 * weapon only records it in _picked and moves the mark; done hands it over, while close and cancel
 * hand over null. The enchant levels are copied, but the weapons are only viewed, so their storage
 * has to outlive the dialog and any use of the reported pointer.
 */
#include "Classes/play/WeaponChangeDialog.h"

#include "Classes/rules/Settings.h"

namespace nightlanterns {
namespace {

constexpr const char* kBoard = "weapon_board.png";
constexpr const char* kBadge = "popup_weapon_amount.png";
constexpr int kItemsInRow = 5;

// The two heights are fractions of the window, while countInBadge is a position inside the badge
// picture.
struct Measures {
    double closeY, doneY;
    Vec2 countInBadge;
};
constexpr Measures kTwoRows{0.8, 0.25, {24, 24}};
constexpr Measures kOneRow{0.72, 0.3, {20, 20}};

// Ids start at 1 and fill two rows of five. Weapon 7 has index 6, so it stands in column 1 of the
// lower row, at 0.18 + 0.16 = 0.34 of the width.
Vec2 gridPosition(const Weapon& weapon) {
    const int index = weapon.id - 1;
    return kWindow.at(0.18 + 0.16 * (index % kItemsInRow), index < kItemsInRow ? 0.6 : 0.32);
}

}  // namespace

WeaponChangeDialog::WeaponChangeDialog(Layout layout, std::span<const Weapon> weapons,
                                       const PerWeapon<int>& enchantLevels, std::function<void(const Weapon*)> onClose)
    : _weapons(weapons), _enchantLevel(enchantLevels), _onClose(std::move(onClose)) {
    const Measures& measures = layout == Layout::TwoRows ? kTwoRows : kOneRow;
    add<Sprite>({.at = kCentre}, kBoard);

    for (const Weapon& weapon : _weapons) {
        const auto picture = [&](std::string_view state) { return weapon.dialogPicture(state, _enchantLevel[weapon]); };
        _dialogWeaponItem[weapon] = &add<Button>({.at = gridPosition(weapon), .z = 2},
                                                 ButtonPictures{picture("non"), picture("select"), picture("disabled")},
                                                 [this, &weapon] { menuClick(weapon); });
    }
    // Replaces the grid positions. It needs the finished buttons, because the row is centred by
    // their total width.
    if (layout == Layout::OneRow) alignItemsInRow();

    const auto cancel = [this] { close(nullptr); };
    add<Button>({.at = kWindow.at(0.88, measures.closeY), .z = 2}, buttonPair("close"), cancel);
    add<Button>({.at = kWindow.at(0.63, measures.doneY), .z = 2}, buttonPair("done"), [this] { close(_picked); });
    add<Button>({.at = kWindow.at(0.8125, measures.doneY), .z = 2}, buttonPair("cancel"), cancel);

    mark(settings().get(kWeaponNum));
    // Runs after the loop that makes the buttons, since each badge is placed by the size of the
    // dagger's button. The weapons therefore have to include kDagger.
    for (const Weapon& weapon : _weapons) addBadge(weapon, measures.countInBadge);
}

std::vector<std::string> WeaponChangeDialog::pictures(std::span<const Weapon> weapons,
                                                      const PerWeapon<int>& enchantLevels) {
    std::vector<std::string> names{kBoard, kBadge};
    for (const char* button : {"close", "done", "cancel"}) {
        // Two names are enough for a pair, as its disabled picture is the pressed one.
        names.insert(names.end(), {buttonPair(button).normal, buttonPair(button).pressed});
    }
    for (const Weapon& weapon : weapons) {
        for (const char* state : {"non", "select", "disabled", "current"}) {
            names.push_back(weapon.dialogPicture(state, enchantLevels[weapon]));
        }
    }
    return names;
}

void WeaponChangeDialog::alignItemsInRow() {
    constexpr float kGap = 20;
    // Starts one gap short because n items have n - 1 gaps: three of width 100 give -20 + 3 * 120
    // = 340, and the row begins at 640 - 170 = 470.
    float width = -kGap;
    for (const Weapon& weapon : _weapons) width += _dialogWeaponItem[weapon]->size().width + kGap;

    Vec2 left = kWindow.at(0.5, 0.53) - Vec2{width / 2, 0};
    for (const Weapon& weapon : _weapons) {
        Button& item = *_dialogWeaponItem[weapon];
        item.setPosition(left + item.size().at(0.5, 0));
        left.x += item.size().width + kGap;
    }
}

void WeaponChangeDialog::addBadge(const Weapon& weapon, Vec2 countPosition) {
    Button& item = *_dialogWeaponItem[weapon];
    const int units = settings().get(weapon.units());
    // Only a count of exactly 0 disables the button. A negative count leaves it enabled, without a
    // badge.
    item.setEnabled(units != 0);
    if (units <= 0) return;
    item.add<Sprite>({.at = _dialogWeaponItem[kDagger]->size().at(0.85, 0.85), .z = 3}, kBadge)
        .add<Label>({.at = countPosition, .z = 3}, std::to_string(units), labelStyle(25, {231, 21, 20}));
}

void WeaponChangeDialog::menuClick(const Weapon& weapon) {
    audio().playEffect(weapon.selectSound());
    // Stored counting from 0, unlike kWeaponNum, which holds the id. It is written on the tap, so
    // a later cancel does not undo it.
    settings().set(kSelectedWeapon, weapon.id - 1);
    _picked = &weapon;
    mark(weapon.id);
}

void WeaponChangeDialog::close(const Weapon* choice) {
    // The callback may remove this dialog from its parent. Without this reference, that could
    // destroy _onClose while it is still running.
    const auto keptAlive = shared_from_this();
    _onClose(choice);
}

// Resets every other weapon to "non", so at most one is marked. An id that is not in the list
// marks none.
void WeaponChangeDialog::mark(WeaponId id) {
    for (const Weapon& weapon : _weapons) {
        const char* state = weapon.id == id ? "current" : "non";
        _dialogWeaponItem[weapon]->setNormalPicture(weapon.dialogPicture(state, _enchantLevel[weapon]));
    }
}

}  // namespace nightlanterns
