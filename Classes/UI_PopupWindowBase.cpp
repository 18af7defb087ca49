/*
 * Attaches the popup to its owner or the running scene, turns the owner's touches off until it
 * closes, and passes results to the callback. It must be held by a shared_ptr.
 */
#include "Classes/UI_PopupWindowBase.h"

#include <limits>

#include "engine/Engine.h"

namespace nightlanterns {

void UI_PopupWindowBase::showPopup(Node* owner) {
    _owner = owner;
    if (_owner != nullptr) _owner->setTouchEnabled(false);
    Node* parent = _owner != nullptr ? _owner : scenes().running();
    if (parent != nullptr) parent->addChild({.z = std::numeric_limits<int>::max()}, shared_from_this());
}

void UI_PopupWindowBase::closePopup() {
    if (_owner != nullptr) _owner->setTouchEnabled(true);
    removeFromParent();
}

void UI_PopupWindowBase::onCallBackFunc(int result) {
    // Closing inside the callback may drop the last other reference.
    const auto keptAlive = shared_from_this();
    _result = result;
    if (_callback) _callback(*this);
}

}  // namespace nightlanterns
