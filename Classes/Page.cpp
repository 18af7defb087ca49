/*
 * Gives a page its background and back button; button and back key both end in leave(), but the
 * key clicks only under BackKey::Clicks.
 */
#include "Classes/Page.h"

namespace nightlanterns {

Page::Page(std::string_view background, BackKey backKey) : _backKey(backKey) {
    addBackground(*this, background);
    addBackButton(*this, 0.91, [this] { doPopScene(); });
}

void Page::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    if (_backKey == BackKey::Clicks) playClick();
    leave();
}

void Page::doPopScene() {
    playClick();
    leave();
}

}  // namespace nightlanterns
