#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace nightlanterns {

// Fits the design area into the middle of a window, whose own origin is its top-left corner.
class Letterbox {
public:
    Letterbox(Size design, Size window)
        : _scale(std::min(window.width / design.width, window.height / design.height)),
          _origin{(window.width - design.width * _scale) / 2, (window.height + design.height * _scale) / 2} {}

    Vec2 toWindow(Vec2 p) const { return {_origin.x + p.x * _scale, _origin.y - p.y * _scale}; }
    // A point in the bars lies outside the design area.
    Vec2 toDesign(Vec2 p) const { return {(p.x - _origin.x) / _scale, (_origin.y - p.y) / _scale}; }

private:
    float _scale;
    Vec2 _origin;
};

}  // namespace nightlanterns
