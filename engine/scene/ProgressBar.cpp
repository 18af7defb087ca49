/*
 * Draws a slice of a picture, cutting the rectangle and the texture coordinates by the same
 * fractions, so the picture is uncovered and not squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/Engine.h"

namespace nightlanterns {

ProgressBar::ProgressBar(std::string_view picture, FillFrom end) : _texture(textures().get(picture)), _end(end) {
    if (_texture) setSize(_texture->size);
}

void ProgressBar::setPercentage(float percentage) { _filled = std::clamp(percentage / 100, 0.0f, 1.0f); }

void ProgressBar::draw(Canvas& canvas, const Transform& transform) const {
    if (!_texture) return;
    // Filled from the right at 30 percent, the slice runs from 0.7 to 1.
    const float start = _end == FillFrom::Left ? 0 : 1 - _filled;
    const Rect area{size().at(start, 0), {size().width * _filled, size().height}};
    canvas.drawRect(_texture.get(), transform, area, color(), {{start, 0}, {_filled, 1}});
}

}  // namespace nightlanterns
