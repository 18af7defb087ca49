#pragma once

#include "Classes/ShopPage.h"

namespace nightlanterns {

// The shop's free-coins page. It only asks the host for an advert; any reward comes through
// `addMoney`, at a time of the host's choosing, so the page keeps an eye on the balance.
class FreeCoinScene final : public Screen<FreeCoinScene, ShopPage> {
public:
    FreeCoinScene();

    void onEnter() override;
    void onExit() override;

private:
    enum class Offer { Video, Download };

    // Either button: asks the host for its advert. It plays no click, unlike the tabs.
    static void upgrade(Offer offer);
    void coin_modify() { refreshTopBar(); }
};

}  // namespace nightlanterns
