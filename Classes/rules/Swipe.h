#pragma once

#include "Classes/rules/LaneBands.h"

namespace nightlanterns {

// The measure of one touch: how far the finger has gone, and how much of that in each lane.
class Swipe {
public:
    explicit Swipe(Vec2 start = {}) : _point(start) {}

    Vec2 point() const { return _point; }

    // Follows the finger. Once the length has come to the weapon's reach it stops growing.
    void calculateSwingLength(Vec2 point, int reach) {
        const float segmentLength = right_angled_triangle_length(_point.x, _point.y, point.x, point.y);
        if (hasReachLeft(reach)) _swingLength += segmentLength;
        _point = point;
    }

    bool hasReachLeft(int reach) const { return _swingLength < static_cast<float>(reach); }
    bool isWithinReach(int reach) const { return _swingLength <= static_cast<float>(reach); }

    // A kill does not use a lane's length up: it counts until the finger lifts.
    void addSlashLength(ZombieLane lane, float length) { _slashLength[lane] += length; }
    float slashLength(ZombieLane lane) const { return _slashLength[lane]; }

private:
    Vec2 _point;
    float _swingLength = 0;
    PerLane<float> _slashLength{};
};

}  // namespace nightlanterns
