/*
 * Fills the shop list with cells and turns touches on them into purchases, equips, box openings
 * and enchantments. The settings hold the stored state, while _unrevealed masks the part whose
 * dialog is still playing, so that a cell drawn meanwhile keeps its old numbers. Box and enchant
 * dialogs hang under weaponChangeView, and dialogOpen stops a second one from opening until
 * closeDialog() clears it. Purchases and reveals reload the list, then restore the scroll offset
 * saved when the action began.
 */
#include "Classes/WeaponsScene.h"

#include "Classes/rules/Money.h"
#include "Classes/rules/Shop.h"
#include "Classes/shop/EnchantDialog.h"
#include "Classes/shop/RandomBoxDialog.h"
#include "Classes/shop/ShopAlert.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

constexpr WeaponId kGhostBlade = 4;
constexpr WeaponId kFirstLoggedPurchase = 5;

// Here and below, no weapon means the random box.
int priceOf(const Weapon* weapon) { return weapon != nullptr ? weapon->price : kRandomBoxPrice; }

std::string offerText(const Weapon* weapon) {
    const std::string question = "\nCoins : " + money_unit(priceOf(weapon)) + "\nDo you want to Buy?";
    if (weapon == nullptr) return "[Random Box]" + question;
    const std::string name(weapon->id == kGhostBlade ? "Orrenn's GhostBlade" : weapon->name);
    return "Name : " + name + "\nRange : " + std::to_string(weapon->reachBase) +
           "\nDurability : " + std::to_string(weapon->durability) + question;
}

}  // namespace

WeaponsScene::WeaponsScene() : Screen(Tab::Weapons) {
    weaponTable =
        &add<TableView>({.at = kWindow.at(0.077, 0.13), .z = 3, .anchor = {0, 0}},
                        Size{kWindow.width * 0.85f, kWindow.height * 0.55f}, static_cast<TableView::Source&>(*this));
    weaponTable->reload();
    setWeaponChangeView();
}

std::shared_ptr<Node> WeaponsScene::cellAt(int index, std::shared_ptr<Node> reusable) {
    const Weapon* weapon = findWeapon(index);
    auto cell = std::static_pointer_cast<ShopCell>(std::move(reusable));
    logDebug(cell ? "### idx = %d" : "idx = %d", index);
    // A reused cell is only given fresh stock below. Its weapon and both callbacks stay those it
    // was made with, so the table has to hand back a cell made for this same index.
    if (!cell) {
        cell = std::make_shared<ShopCell>(
            weapon, [this, index] { buy_weapon(index); }, [this, weapon] { setWeaponEnchantDialog(*weapon); });
    }
    cell->show(shownStock(weapon));
    return cell;
}

ShopCell::Stock WeaponsScene::shownStock(const Weapon* weapon) const {
    if (weapon == nullptr) return {settings().get(kRandomBoxes)};
    ShopCell::Stock stock{settings().get(weapon->units()), enchantLevel(settings(), *weapon),
                          settings().get(kWeaponNum) == weapon->id};
    // Example: a box adds a third dagger to two. The settings already say 3, extraUnits is 1, and
    // the cell shows 2 until reveal().
    if (_unrevealed && _unrevealed->weapon == weapon) {
        stock.count -= _unrevealed->extraUnits;
        stock.enchantLevel = _unrevealed->enchantLevel;
    }
    return stock;
}

void WeaponsScene::cellTouched(int index) {
    logDebug("cell touched at index: %d", index);
    if (const Weapon* weapon = findWeapon(index)) {
        equip(*weapon);
    } else if (settings().get(kRandomBoxes) <= 0) {
        showShopAlert(*this, "alert_no_more_random_box.png");
    } else {
        setWeaponDialog();
    }
    weaponTable->reload();
}

void WeaponsScene::equip(const Weapon& weapon) {
    // Asks for the shown count, not the stored one: a weapon whose only unit is an unrevealed
    // prize counts 1 - 1 = 0 and cannot be equipped yet.
    if (shownStock(&weapon).count <= 0) return showShopAlert(*this, "alert_no_more_weapons2.png");
    if (settings().set(kWeaponNum, weapon.id)) audio().playEffect(weapon.selectSound());
}

void WeaponsScene::buy_weapon(int index) {
    savedOffset = weaponTable->scrollOffset();
    logDebug("i want to buy weapon no %d", index);
    playClick();
    settings().set(kBuyWeaponNum, index);
    const Weapon* weapon = findWeapon(index);
    askToConfirm(offerText(weapon), [this, weapon] { completePurchase(weapon); });
}

void WeaponsScene::completePurchase(const Weapon* weapon) {
    // Nothing is charged before this call. A deal other than Done leaves the list as it is, and
    // only a lack of coins is reported.
    const Deal deal = buy(settings(), weapon != nullptr ? weapon->units() : kRandomBoxes, priceOf(weapon));
    if (deal == Deal::NotEnoughCoins) showNotEnoughCoins(*this);
    if (deal != Deal::Done) return;

    if (weapon != nullptr && weapon->id >= kFirstLoggedPurchase) logDebug("buy weapon%d", weapon->id);
    refreshTopBar();
    showShopAlert(*this, "alert_purchase_success.png");
    audio().playEffect("Sounds/weapon/weapon_buy_effect.ogg", {.gain = 0.5f});
    reloadAtSavedOffset();
}

// Opens a random box. The list stays live under this dialog.
void WeaponsScene::setWeaponDialog() {
    // Has to come before the draw. Cell 0 can still be tapped under an open box, and a second
    // outcome would be stored and overwrite _unrevealed.
    if (dialogOpen) return;
    const Weapon& prize = randomBoxPrize(dice().below(kPrizeRolls));
    if (!openRandomBox(settings(), prize)) return;

    dialogOpen = true;
    savedOffset = weaponTable->scrollOffset();
    // Set before returning, because cellTouched() reloads the list right after this and would
    // otherwise give the prize away.
    _unrevealed = {&prize, 1, enchantLevel(settings(), prize)};
    weaponChangeView->add<RandomBoxDialog>(
        {}, prize, [this] { reveal(); }, [this] { menuClick(); });
    // The last weapon's sound is used whatever the prize is, so it does not tell what was drawn.
    audio().playEffect(kWeapons.back().selectSound());
}

void WeaponsScene::setWeaponEnchantDialog(const Weapon& weapon) {
    savedOffset = weaponTable->scrollOffset();
    audio().preloadEffect(kEnchantSound);
    playClick();
    settings().set(kCurrentEnchantWeapon, weapon.id);
    if (dialogOpen) return;

    dialogOpen = true;
    // Unlike the box dialog, this one locks the list. closeDialog() unlocks it.
    weaponTable->setTouchEnabled(false);
    // No units are added here, only the level is held back: paid for at level 2, the cell goes on
    // showing 2 until reveal().
    const auto onPaid = [this, &weapon](int levelBefore) {
        _unrevealed = {&weapon, 0, levelBefore};
        refreshTopBar();
    };
    const auto onNotEnoughCoins = [this] {
        closeDialog();
        showNotEnoughCoins(*this);
    };
    weaponChangeView->add<EnchantDialog>(
        {}, weapon, EnchantDialog::Listener{onPaid, [this] { reveal(); }, onNotEnoughCoins, [this] { menuClick(); }});
}

void WeaponsScene::reveal() {
    // The mask has to go before the reload, or the cells would be drawn with the old numbers
    // again.
    _unrevealed.reset();
    reloadAtSavedOffset();
}

// A dialog's done or cancel button.
void WeaponsScene::menuClick() {
    closeDialog();
    playClick();
}

void WeaponsScene::closeDialog() {
    dialogOpen = false;
    weaponChangeView->removeAllChildren();
    weaponTable->setTouchEnabled(true);
}

void WeaponsScene::reloadAtSavedOffset() {
    // The offset is restored last, since a reload may move the list. Callers must have set
    // savedOffset when their action began.
    weaponTable->reload();
    weaponTable->setScrollOffset(savedOffset);
}

}  // namespace nightlanterns
