#pragma once

#include "engine/scene/Node.h"

namespace nightlanterns {

// The normal picture stands in for one that is not named. If it is missing itself, the pressed one
// stands in for it, so that the player can still get on.
struct ButtonPictures {
    std::string normal;
    std::string pressed{};
    std::string disabled{};
};

// A picture that acts when a touch begins and ends on it. It is as large as its normal picture.
class Button final : public Node {
public:
    // It may remove the button, or anything else.
    using Handler = std::function<void()>;

    Button(const ButtonPictures& pictures, Handler onTap);

    void setNormalPicture(std::string_view picture);
    void setPressedPicture(std::string_view picture);
    // A disabled button takes no touch: it goes to whatever lies behind.
    void setEnabled(bool enabled) { _enabled = enabled; }

private:
    void draw(Canvas& canvas, const Transform& transform) const override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override { _pressed = contains(point); }
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override { _pressed = false; }

    TexturePtr _normalPicture;
    TexturePtr _pressedPicture;
    TexturePtr _disabledPicture;
    Handler _onTap;
    bool _enabled = true;
    bool _pressed = false;
};

}  // namespace nightlanterns
