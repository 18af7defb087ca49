#pragma once

#include <optional>
#include <span>

#include "Classes/rules/Lanes.h"
#include "engine/base/Geometry.h"

namespace nightlanterns {

// A vertical strip of the screen, from the end of the band before it to `right`.
struct LaneBand {
    std::optional<ZombieLane> lane;
    float right;
    bool ownsRightEdge = false;  // otherwise a point exactly on it lies in the next band
};

// Segments that a layout treats specially: those with both ends in these closed ranges of x go
// whole to `lane`, or to none.
struct BandException {
    struct Range {
        float low, high;
    };
    Range leftEnd, rightEnd;
    std::optional<ZombieLane> lane{};
};

struct BandLayout {
    std::span<const LaneBand> bands;
    std::span<const BandException> exceptions{};
    // Whether a segment inside an outer band counts although it reaches beyond the screen.
    bool openEdges = false;
};

extern const BandLayout kCenterBand;
extern const BandLayout kHalves;
extern const BandLayout kThirds;
extern const BandLayout kQuarters;
extern const BandLayout kFifths;
extern const BandLayout kCenterThird;
extern const BandLayout kOpenFifths;

// How much of the segment lies in each lane's band. A band that it crosses from edge to edge gets
// its own width, whatever the slope.
PerLane<float> splitSegment(const BandLayout& layout, Vec2 from, Vec2 to);

// The differences are single precision, the rest double: kills at the very limit depend on it.
float right_angled_triangle_length(float x1, float y1, float x2, float y2);

}  // namespace nightlanterns
