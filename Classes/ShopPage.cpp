/*
 * Provides what the shop's tabs have in common: the figures for coins, health and stamina, the row
 * of tab buttons and the confirmation popup. The constructor builds the frame around the tab it is
 * given, and tapping another tab replaces the whole scene. The figures change only when
 * refreshTopBar reads the settings again.
 */
#include "Classes/ShopPage.h"

#include "Classes/FreeCoinScene.h"
#include "Classes/StaminaUpgrade.h"
#include "Classes/UIPopupWindow.h"
#include "Classes/UpgradeScene.h"
#include "Classes/WeaponsScene.h"
#include "Classes/rules/Money.h"
#include "Classes/rules/Shop.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

struct TabButton {
    ShopPage::Tab tab;
    std::string_view name;
    double x;
    ScenePtr (*createScene)();
};
constexpr TabButton kTabs[] = {
    {ShopPage::Tab::Weapons, "weapons", 0.1755, WeaponsScene::createScene},
    {ShopPage::Tab::Health, "health", 0.39225, UpgradeScene::createScene},
    {ShopPage::Tab::Stamina, "stamina", 0.60825, StaminaUpgrade::createScene},
    {ShopPage::Tab::Coins, "coin", 0.8245, FreeCoinScene::createScene},
};

// An upgrade at level 3 is shown as 300.
constexpr std::int64_t kFigurePerLevel = 100;
enum Answer { kConfirm = 1, kCancel };

}  // namespace

// The labels are made in the initialiser list, which works because the Page base is already
// complete and can take children.
ShopPage::ShopPage(Tab own)
    : Page("shop_bg.jpg", BackKey::Silent),
      goldLabel(addFigure(0.4, "coin.png", {252, 211, 42})),
      healthLabel(addFigure(0.62, "skull.png", kWhite)),
      staminaLabel(addFigure(0.84, "heart.png", kWhite)) {
    for (const TabButton& each : kTabs) {
        // Capturing the entry by reference is sound because kTabs lasts as long as the program.
        // The page's own tab is disabled, so it cannot replace itself with a copy.
        add<Button>({.at = kWindow.at(each.x, 0.7329), .z = 2}, buttonPair(each.name), [this, &each] {
            changeShopScreen(each.createScene);
        }).setEnabled(each.tab != own);
    }
    add<Sprite>({.at = kWindow.at(0.5, 0.4), .z = 2}, own == Tab::Weapons ? "shop_board.png" : "shop_board2.png");

    // From the first visit on, the starting coins are really in the store.
    settings().add(kGold, 0);
    refreshTopBar();
}

Label& ShopPage::addFigure(double x, std::string_view icon, Color color) {
    auto& picture = add<Sprite>({.at = kWindow.at(x, 0.91), .z = 2}, icon);
    // The label is a child of its icon and placed by the icon's width: a 60 wide icon puts it at
    // 180.
    return picture.add<Label>({.at = {picture.size().width + 120, 0}, .z = 2, .anchor = {0.5f, 0}}, "",
                              TextStyle{FontTable::kLabel, 35, color, Size{200, 55}});
}

void ShopPage::refreshTopBar() {
    goldLabel.setText(money_unit(settings().get(kGold)));
    healthLabel.setText(money_unit(kHealthUpgrade.level(settings()) * kFigurePerLevel));
    staminaLabel.setText(money_unit(kStaminaUpgrade.level(settings()) * kFigurePerLevel));
}

void ShopPage::changeShopScreen(ScenePtr (*createScene)()) {
    logDebug("Item1 Select");
    playClick();
    // Replacing rather than pushing keeps the stack at the same depth, so going back leaves the
    // shop however many tabs were visited.
    scenes().replace(*this, createScene());
}

void ShopPage::askToConfirm(const std::string& message, std::function<void()> onConfirm) {
    constexpr Vec2 kMiddle = kWindow.at(0.5, 0.55);
    // Must be worked out before onConfirm is moved into the callback. Without an action the popup
    // is a plain notice, with its cancel button in the middle.
    const bool canConfirm = onConfirm != nullptr;
    const auto popup =
        UIPopupWindow::onBoard("weapon_buy_board.png", std::bind_front(popCallback_Ok, std::move(onConfirm)));
    popup->setBackgroundImagePosition(kMiddle);
    if (canConfirm) popup->addButton(buttonPair("confirm"), {-150, -152}, "", kConfirm);
    popup->addButton(buttonPair("cancel"), {canConfirm ? 150.0f : 0.0f, -152}, "", kCancel);
    popup->setPosition_Msg(kMiddle);
    popup->setMessageString(message);
    popup->showPopup(this);
}

void ShopPage::popCallback_Ok(const std::function<void()>& onConfirm, UI_PopupWindowBase& popup) {
    // An empty onConfirm is never called, because the confirm button is then not added. The action
    // runs before the popup closes, and the click is played here only for the other answer.
    popup.getResult() == kConfirm ? onConfirm() : playClick();
    popup.closePopup();
}

}  // namespace nightlanterns
