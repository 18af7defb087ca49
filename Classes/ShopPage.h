#pragma once

#include "Classes/Page.h"
#include "Classes/UI_PopupWindowBase.h"

namespace nightlanterns {

// The frame of the four shop pages: the top bar, the tabs and the board. A tab replaces the page,
// so the shop is always one scene deep.
class ShopPage : public Page {
public:
    enum class Tab { Weapons, Health, Stamina, Coins };

    explicit ShopPage(Tab own);

protected:
    // Reads the top bar's figures from the store again.
    void refreshTopBar();

    // Asks before a purchase. Without `onConfirm` the popup only informs, and offers just cancel.
    void askToConfirm(const std::string& message, std::function<void()> onConfirm);

private:
    Label& addFigure(double x, std::string_view icon, Color color);
    void changeShopScreen(ScenePtr (*createScene)());
    static void popCallback_Ok(const std::function<void()>& onConfirm, UI_PopupWindowBase& popup);

    Label& goldLabel;
    Label& healthLabel;
    Label& staminaLabel;
};

}  // namespace nightlanterns
