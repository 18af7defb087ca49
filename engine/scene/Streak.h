#pragma once

#include "engine/scene/Node.h"

namespace nightlanterns {

// A ribbon through the points that it is given, each of which fades with its age. The picture is
// stretched along it, its top at the oldest point.
class Streak final : public Node {
public:
    Streak(std::string_view picture, float width, Seconds fadeTime);

    // A point less than one unit from the last is not recorded.
    void addPoint(Vec2 point);

private:
    struct Point {
        Vec2 position;
        Seconds age = 0;
    };

    void draw(Canvas& canvas, const Transform& transform) const override;

    TexturePtr _texture;
    float _width;
    Seconds _fadeTime;
    std::vector<Point> _points;
};

}  // namespace nightlanterns
