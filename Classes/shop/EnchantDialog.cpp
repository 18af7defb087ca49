/*
 * Sells enchant attempts for one weapon and stages their outcome. A tap on confirm settles the
 * attempt in the store at once; the dialog then hides its contents, plays the suspense and
 * compares the stored level with the one from before the tap to tell success from failure. The
 * level is read from the store each time rather than kept in a field. One refresh routine fills
 * the labels, picture and fee, both on opening and after each reveal, so the dialog is then ready
 * for another attempt.
 */
#include "Classes/shop/EnchantDialog.h"

#include "Classes/rules/Shop.h"

namespace nightlanterns {
namespace {

// The level stands in the gap before the weapon's name, and the bonus in the gap after its range.
constexpr PerWeapon<double> kLevelLabelX{0.457, 0.441, 0.425, 0.435, 0.412, 0.425, 0.425};
// Brings the description's first two lines level with them, in our font.
constexpr Vec2 kDescriptionShift{0, 17};

constexpr TextStyle boxed(int size, Size box, Color color = kWhite) {
    return {FontTable::kLabel, size, color, box, TextAlign::Center};
}

// Runs through pictures 1 to 5 five times; at 0.1 s a frame the 25 frames last 2.5 s.
std::vector<std::string> enchantFrames() {
    std::vector<std::string> frames(25);
    for (int i = 0; std::string & frame : frames) frame = "enchant/" + std::to_string(i++ % 5 + 1) + ".png";
    return frames;
}

}  // namespace

EnchantDialog::EnchantDialog(const Weapon& weapon, Listener listener)
    : _weapon(weapon), _listener(std::move(listener)) {
    // Lies under the other buttons and swallows touches that miss them, so nothing behind the
    // dialog reacts.
    add<Button>({.at = kCentre}, ButtonPictures{"weapon_buy_board3.png"}, idleButton);
    addBoard();
    confirmButton = &add<Button>({.at = kWindow.at(0.38, 0.25), .z = 2},
                                 ButtonPictures{"confirm_non.png", "confirm_select.png"}, [this] { confirm(); });
    cancelButton = &add<Button>({.at = kWindow.at(0.62, 0.25), .z = 2},
                                ButtonPictures{"cancel_non.png", "cancel_select.png"}, _listener.onCancel);
    // The labels start empty; showLevel fills all of them but resultLabel, which has no text until
    // the first attempt is revealed.
    infoLabel = &add<Label>({.at = kWindow.at(0.5, 0.38) + kDescriptionShift, .z = 3}, "", boxed(25, {500, 200}));
    levelLabel =
        &add<Label>({.at = kWindow.at(kLevelLabelX[weapon], 0.449), .z = 5}, "", boxed(25, {60, 30}, {252, 214, 1}));
    bonusLabel = &add<Label>({.at = kWindow.at(0.565, 0.404), .z = 5}, "", boxed(25, {100, 30}));
    resultLabel = &add<Label>({.at = kWindow.at(0.5, 0.505), .z = 3}, "", boxed(35, {500, 40}, kRed));
    enchantPicture = &add<Sprite>({.at = kWindow.at(0.5, 0.63), .z = 3});
    // Must come last, since it writes through the pointers set above.
    showLevel(enchantLevel(settings(), _weapon));
}

void EnchantDialog::confirm() {
    // Read before the attempt, which may change the stored level; the reveal needs the old one for
    // comparison.
    const int levelBefore = enchantLevel(settings(), _weapon);
    const Deal deal = attemptEnchant(settings(), _weapon, dice());
    if (deal == Deal::NotEnoughCoins) {
        // The listener may drop the last outside reference to this dialog, and with it the very
        // function being run. This reference delays destruction until the call has returned.
        const auto keptAlive = shared_from_this();
        return _listener.onNotEnoughCoins();
    }
    // Any other refusal leaves the dialog as it was, with no sound and no call to the listener.
    if (deal != Deal::Done) return;

    audio().playEffect(kEnchantSound);
    _listener.onPaid(levelBefore);
    setContentsVisible(false);
    // The reveal comes after 2.6 s: 0.1 s of fading in and 2.5 s of frames. The old level travels
    // in the capture, as the store already holds the new one.
    buildSuspense(0.1, enchantFrames(), 4, 1.0, [this, levelBefore] { weaponEnchant(levelBefore); });
}

// Runs when the suspense ends. A level that is equal or lower counts as a failure.
void EnchantDialog::weaponEnchant(int levelBefore) {
    const int level = enchantLevel(settings(), _weapon);
    const bool succeeded = level > levelBefore;
    resultLabel->setColor(succeeded ? Color{23, 81, 224} : Color{148, 7, 16});
    resultLabel->setText(succeeded ? "Enchant Success!" : "Enchant Failed...");
    setContentsVisible(true);
    showLevel(level);
    // Must follow showLevel, which may enable the confirm button that the celebration disables.
    // Levels that share a picture set skip the celebration.
    if (pictureSet(level) > pictureSet(levelBefore)) showWeaponImage(level);
    _listener.onRevealed();
}

// Without a fee for the next level, the stored fee becomes 0, confirm is disabled and the price
// reads MAX. The bonus is the step times the level: a step of 10 at level 3 shows (+30).
void EnchantDialog::showLevel(int level) {
    const std::optional<int> fee = enchantFee(_weapon, level);
    settings().set(kCurrentEnchantFee, fee.value_or(0));
    confirmButton->setEnabled(fee.has_value());
    enchantPicture->setPicture(_weapon.shopPicture("select", level));
    levelLabel->setText("+ " + std::to_string(level));
    bonusLabel->setText("(+" + std::to_string(_weapon.reachStep * level) + ")");
    // The spaces are part of the layout: the text is centred, so changing them shifts the gaps
    // under levelLabel and bonusLabel.
    infoLabel->setText("     " + std::string(_weapon.name) + "\nRange : " + std::to_string(_weapon.reachBase) +
                       "         \nCoins : " + (fee ? std::to_string(*fee) : "MAX"));
}

// The board and the touch-blocking button are not in this list, so they stay during the suspense.
void EnchantDialog::setContentsVisible(bool visible) {
    for (Node* node : std::initializer_list<Node*>{enchantPicture, levelLabel, bonusLabel, infoLabel, resultLabel,
                                                   confirmButton, cancelButton}) {
        node->setVisible(visible);
    }
}

void EnchantDialog::showWeaponImage(int level) {
    confirmButton->setEnabled(false);
    cancelButton->setEnabled(false);
    auto& levelUpBackground = add<Sprite>({.at = kCentre, .z = 5}, "show_weapon_images/bg.png");
    // Waits 4 s and fades for 1 s, ending together with the picture below, which takes 1 + 3 + 1
    // s. The buttons come back at that moment.
    levelUpBackground.run(sequence(wait(4.0), fadeOut(1.0), call([this] { hideWeaponImage(); }), removeSelf()));

    auto& levelUpPicture = add<Sprite>({.at = kCentre, .z = 5}, "show_weapon_images/" + std::string(_weapon.key) +
                                                                    std::to_string(pictureSet(level)) + ".png");
    levelUpPicture.setScale(1.5f, 1.5f);
    levelUpPicture.setRotation(45);
    levelUpPicture.run(sequence(fadeIn(1.0), wait(3.0), fadeOut(1.0), removeSelf()));
}

void EnchantDialog::hideWeaponImage() {
    confirmButton->setEnabled(true);
    cancelButton->setEnabled(true);
}

}  // namespace nightlanterns
