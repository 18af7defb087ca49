/*
 * Shows one upgrade's level and sells the next one. A press asks for confirmation, and only the
 * confirmed call buys; after a completed deal the top bar and the level are drawn again from the
 * store.
 */
#include "Classes/UpgradePage.h"

#include "Classes/shop/ShopAlert.h"

namespace nightlanterns {

UpgradePage::UpgradePage(const Offer& offer) : ShopPage(offer.tab), _offer(offer) {
    const std::string key(offer.key);
    add<Button>({.at = kWindow.at(0.5, 0.2), .z = 3}, buttonPair(key + "_upgrade"), [this] { upgrade(); });

    constexpr Placement kBar{.at = kWindow.at(0.5, 0.45), .z = 3};
    add<Sprite>(kBar, "shop_" + key + "_bar_bg.png");
    _levelBar = &add<ProgressBar>(kBar, "shop_" + key + "_bar.png", offer.fillFrom);
    const auto [width, height] = _levelBar->size();
    _levelBar->add<Sprite>({.at = {offer.fillFrom == FillFrom::Left ? -10 : width + 10, height - 25}}, offer.icon);
    // A child of the bar, so showLevel places it in the bar's own coordinates, and the label moves
    // with it.
    _marker = &_levelBar->add<Sprite>({.z = 3}, "triangle.png");
    _percentLabel = &_marker->add<Label>({.at = {15, -20}}, "", labelStyle(25));
    showLevel();
}

void UpgradePage::showLevel() {
    const int percent = _offer.upgrade.percent(settings());
    _levelBar->setPercentage(static_cast<float>(percent));
    _percentLabel->setText(std::to_string(percent) + "% / 100%");

    // A little short of a tenth a level, so that at the top the marker is still under the bar.
    const double along = _offer.upgrade.level(settings()) * 0.098;
    _marker->setPosition(_levelBar->size().at(_offer.fillFrom == FillFrom::Left ? along : 1 - along, 1) - Vec2{0, 60});
}

void UpgradePage::upgrade() {
    playClick();
    settings().set(kUpgradeNum, _offer.upgradeNum);
    const std::string name(_offer.name);
    const int level = _offer.upgrade.level(settings());
    // At the top level there is no next price to ask for, so the null callback makes the popup
    // only inform.
    if (level == kMaxUpgradeLevel) return askToConfirm(name + " Level is Max Level! :D", nullptr);

    askToConfirm("Next " + name + " Level : " + std::to_string(level + 1) + "\n" + std::string(_offer.priceWord) +
                     " : " + std::to_string(_offer.upgrade.price(settings())) + "\nDo you want " + name + " Upgrade?",
                 [this] { completeUpgrade(); });
}

void UpgradePage::completeUpgrade() {
    const Deal deal = buyUpgrade(settings(), _offer.upgrade);
    if (deal == Deal::NotEnoughCoins) showNotEnoughCoins(*this);
    // Any result but Done leaves the page as it was; only a lack of coins is reported.
    if (deal != Deal::Done) return;

    refreshTopBar();
    showLevel();
    showShopAlert(*this, "alert_upgrade_success.png");
    audio().playEffect("Sounds/upgrade_sound.ogg");
}

}  // namespace nightlanterns
