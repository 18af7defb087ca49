#pragma once

#include "engine/scene/Node.h"

namespace nightlanterns {

// A texture or a part of one. Without a texture it shows nothing.
struct SpriteFrame {
    TexturePtr texture{};
    std::optional<Rect> cut{};  // in pixels from the texture's top-left corner
};

struct Animation {
    Seconds frameTime = 0;
    std::vector<SpriteFrame> frames;

    // An animation of whole pictures.
    static Animation of(Seconds frameTime, const std::vector<std::string>& pictures);
};

// A picture. Given a new one, it takes that picture's size and keeps its opacity.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(std::string_view picture) { setPicture(picture); }

    void setPicture(std::string_view picture);
    void setFrame(const SpriteFrame& frame);

private:
    void draw(Canvas& canvas, const Transform& transform) const override;

    SpriteFrame _frame;
};

}  // namespace nightlanterns
