/*
 * Shows a frame, which is either a whole texture or a cell cut from one. Frames are changed
 * through `setFrame`, which fits the node's size to them, so `draw` can simply fill that size.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"

namespace nightlanterns {

Animation Animation::of(Seconds frameTime, const std::vector<std::string>& pictures) {
    Animation animation{frameTime, {}};
    // Fetched up front, so that no picture has to be decoded while the animation plays.
    for (const std::string& picture : pictures) animation.frames.push_back({textures().get(picture)});
    return animation;
}

void Sprite::setPicture(std::string_view picture) { setFrame({textures().get(picture)}); }

void Sprite::setFrame(const SpriteFrame& frame) {
    _frame = frame;
    // The cut decides the size if there is one; a frame with neither cut nor texture makes the
    // node empty.
    setSize(frame.cut ? frame.cut->size : frame.texture ? frame.texture->size : Size{});
}

void Sprite::draw(Canvas& canvas, const Transform& transform) const {
    const Texture* texture = _frame.texture.get();
    if (texture == nullptr) return;
    if (!_frame.cut) return canvas.drawRect(texture, transform, {{}, size()}, color());

    // Half a pixel in from the edges, or smooth scaling would blend in the neighbouring cells.
    const auto [origin, cell] = *_frame.cut;
    const auto [width, height] = texture->size;
    // A cell 64 wide at x 64 in a texture 256 wide is read from 64.5 to 127.5, hence a width of
    // 63.
    const Rect uv{{(origin.x + 0.5f) / width, (origin.y + 0.5f) / height},
                  {(cell.width - 1) / width, (cell.height - 1) / height}};
    canvas.drawRect(texture, transform, {{}, size()}, color(), uv);
}

}  // namespace nightlanterns
