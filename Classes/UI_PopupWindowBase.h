#pragma once

#include "engine/scene/Node.h"

namespace nightlanterns {

// A modal window: it lies above everything else of its owner and takes every touch that misses its
// buttons. It handles no keys. The callback reads `getResult`, acts, and closes the popup itself.
class UI_PopupWindowBase : public Node {
public:
    using Callback = std::function<void(UI_PopupWindowBase& popup)>;

    void setCallBackFunc(Callback callback) { _callback = std::move(callback); }

    // Without an owner it is shown over the running scene.
    void showPopup(Node* owner);
    // The popup stays valid until the callback that closes it has returned.
    void closePopup();

    // The tag of the button released last; 0 before any.
    int getResult() const { return _result; }

protected:
    void onCallBackFunc(int result);

private:
    bool onTouchBegan(Vec2 /*point*/) override { return true; }

    Callback _callback;
    int _result = 0;
    Node* _owner = nullptr;
};

}  // namespace nightlanterns
