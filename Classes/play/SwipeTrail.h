#pragma once

#include "engine/scene/Streak.h"

namespace nightlanterns {

struct TrailStyle {
    std::string_view picture;
    float width;
    Seconds fadeTime;
};

// The ribbon that follows the finger, one to a touch, and the count of its points, by which swings
// are heard.
class SwipeTrail {
public:
    // Replaces the ribbon. Without a style there is none, but points are still counted.
    void resetMotionStreak(Node& screen, std::optional<TrailStyle> style) {
        constexpr Placement kPlacement{.z = 6, .tag = 1};
        screen.removeChild(kPlacement.tag);
        _streak.reset();
        if (!style) return;
        auto streak = std::make_shared<Streak>(style->picture, style->width, style->fadeTime);
        _streak = streak;
        screen.addChild(kPlacement, std::move(streak));
    }

    // True for the point numbered `firstSwing`, counted from 0, and for every 40th after it.
    bool addPoint(Vec2 point, int firstSwing) {
        constexpr int kPointsPerSwing = 40;
        if (const auto streak = _streak.lock()) streak->addPoint(point);
        return _trailPointCount++ % kPointsPerSwing == firstSwing;
    }

    int pointCount() const { return _trailPointCount; }
    void restartCount() { _trailPointCount = 0; }

private:
    std::weak_ptr<Streak> _streak;
    int _trailPointCount = 0;
};

}  // namespace nightlanterns
