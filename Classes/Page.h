#pragma once

#include "Classes/Screen.h"

namespace nightlanterns {

// A screen with a background and a back button. The button and the back key both leave it.
class Page : public Layer {
public:
    enum class BackKey { Silent, Clicks };

    Page(std::string_view background, BackKey backKey);

    void onKeyReleased(Key key) final;

protected:
    void doPopScene();

private:
    virtual void leave() { scenes().pop(*this); }

    BackKey _backKey;
};

}  // namespace nightlanterns
