/*
 * Ages a trail's points every frame, drops the faded ones and draws the rest, oldest first, as a
 * strip of textured quads.
 */
#include "engine/scene/Streak.h"

#include <algorithm>

#include "engine/Engine.h"

namespace nightlanterns {
namespace {

// Also the least divisor in `draw`, since a trail that doubles back can put a point's two
// neighbours on one spot.
constexpr float kMinimumSegment = 1;
constexpr std::size_t kUsualPoints = 64;  // a point a frame, for longer than any fade

}  // namespace

Streak::Streak(std::string_view picture, float width, Seconds fadeTime)
    : _texture(textures().get(picture)), _width(width), _fadeTime(fadeTime) {
    _points.reserve(kUsualPoints);
    everyFrame([this](Seconds elapsed) {
        for (Point& point : _points) point.age += elapsed;
        std::erase_if(_points, [this](const Point& point) { return point.age >= _fadeTime; });
    });
}

void Streak::addPoint(Vec2 point) {
    if (_points.empty() || (point - _points.back().position).length() >= kMinimumSegment) {
        _points.push_back({point});
    }
}

void Streak::draw(Canvas& canvas, const Transform& transform) const {
    // Two points make the first quad, and keep `last` above zero for the division in `edge`.
    if (!_texture || _points.size() < 2) return;
    const std::size_t last = _points.size() - 1;

    // `side` is -1 or 1. The ribbon stands square to the line between a point's two neighbours.
    const auto edge = [&](std::size_t i, float side) {
        const Vec2 along = _points[std::min(i + 1, last)].position - _points[i > 0 ? i - 1 : 0].position;
        // With a width of 4 and `along` (10, 0), `across` is (0, 2): half the width to each side.
        const Vec2 across = Vec2{-along.y, along.x} * (_width / 2 / std::max(along.length(), kMinimumSegment));
        // Halfway through the fade this gives 127.
        const auto opacity = static_cast<std::uint8_t>(255 * (1 - _points[i].age / _fadeTime));
        return Vertex{transform(_points[i].position + across * side),
                      {(side + 1) / 2, static_cast<float>(i) / static_cast<float>(last)},
                      {.a = opacity}};
    };
    for (std::size_t i = 0; i < last; ++i) {
        canvas.draw(_texture.get(), {edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)});
    }
}

}  // namespace nightlanterns
