/*
 * Looks up a button's pictures, draws the one for its state, and calls the handler when a touch
 * ends on the enabled, visible button.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"

namespace nightlanterns {

Button::Button(const ButtonPictures& pictures, Handler onTap)
    : _disabledPicture(textures().get(pictures.disabled)), _onTap(std::move(onTap)) {
    // The pressed picture comes first because setNormalPicture falls back on it and takes the
    // button's size from the result.
    setPressedPicture(pictures.pressed);
    setNormalPicture(pictures.normal);
}

void Button::setNormalPicture(std::string_view picture) {
    _normalPicture = textures().get(picture);
    if (!_normalPicture) _normalPicture = _pressedPicture;
    setSize(_normalPicture ? _normalPicture->size : Size{});
}

void Button::setPressedPicture(std::string_view picture) { _pressedPicture = textures().get(picture); }

void Button::draw(Canvas& canvas, const Transform& transform) const {
    const Texture* picture = !_enabled ? _disabledPicture.get() : _pressed ? _pressedPicture.get() : nullptr;
    if (picture == nullptr) picture = _normalPicture.get();
    if (picture == nullptr) return;
    // Centres a picture of another size: one 80 wide on a button 100 wide starts at 50 - 40 = 10.
    const Vec2 corner = size().at(0.5, 0.5) - picture->size.at(0.5, 0.5);
    canvas.drawRect(picture, transform, {corner, picture->size}, color());
}

bool Button::onTouchBegan(Vec2 point) { return _pressed = _enabled && contains(point); }

void Button::onTouchEnded(Vec2 point) {
    _pressed = false;
    // The call comes last because the handler may destroy this button.
    if (_enabled && isVisible() && contains(point)) _onTap();
}

}  // namespace nightlanterns
