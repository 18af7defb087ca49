/*
 * Measures how much of a straight finger movement falls into each zombie lane. A layout cuts the
 * screen into vertical bands, and splitSegment orders the two ends by x, tries the layout's
 * exceptions, and only then finds the bands of both ends and shares the length out. Bands run from
 * left to right, and the last one is open to infinity, so that every x has a band.
 */
#include "Classes/rules/LaneBands.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace nightlanterns {
namespace {

using enum ZombieLane;
using Range = BandException::Range;

constexpr float kScreenWidth = 1280;
constexpr float kBeyond = std::numeric_limits<float>::infinity();

// The neighbours of a positive float, which make an open end of a closed range.
constexpr float justBelow(float x) { return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) - 1); }
constexpr float justAbove(float x) { return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) + 1); }

constexpr Range exactly(float x) { return {x, x}; }
constexpr Range leftOf(float x) { return {-kBeyond, justBelow(x)}; }
constexpr Range kAnywhere{-kBeyond, kBeyond};
constexpr Range kSeamOfHalves{justAbove(640), justBelow(641)};

// Only the middle half of the screen counts here. The strips at its sides have no lane, so the
// length inside them is dropped.
constexpr LaneBand kCenterBands[] = {{{}, 320}, {Center, 960, true}, {{}, kBeyond}};
constexpr LaneBand kHalfBands[] = {{Left, 640, true}, {Right, kBeyond}};
constexpr LaneBand kThirdBands[] = {{Left, 427}, {Center, 854}, {Right, kBeyond}};
constexpr LaneBand kCenterThirdBands[] = {{{}, 427}, {Center, 854}, {{}, kBeyond}};
constexpr LaneBand kQuarterBands[] = {{Left, 320}, {LeftCenter, 640}, {CenterRight, 960}, {Right, kBeyond}};
constexpr LaneBand kFifthBands[] = {
    {Left, 256}, {LeftCenter, 512}, {Center, 768}, {CenterRight, 1024}, {Right, kBeyond}};

// These name no lane, so a segment with either end strictly between 640 and 641 counts for nothing
// at all.
constexpr BandException kHalfExceptions[] = {
    {kSeamOfHalves, kAnywhere},
    {kAnywhere, kSeamOfHalves},
};
constexpr BandException kThirdExceptions[] = {
    {leftOf(427), exactly(854)},
    {{854, kScreenWidth}, exactly(kScreenWidth)},
};
constexpr BandException kQuarterExceptions[] = {
    {leftOf(320), exactly(960)},
};
// The last entry decides for a vertical segment at exactly 1024: the bands alone would put it in
// Right, and this gives it to CenterRight.
constexpr BandException kFifthExceptions[] = {
    {leftOf(256), exactly(1024)},
    {{256, justBelow(768)}, {kScreenWidth, kBeyond}},
    {{768, 1024}, exactly(1024), CenterRight},
};

bool within(Range range, float x) { return range.low <= x && x <= range.high; }

// The search leaves out the last band and returns its index when no other holds x. In
// kQuarterBands 320 belongs to LeftCenter, while in kHalfBands 640 still belongs to Left, which
// owns its edge.
std::size_t bandAt(std::span<const LaneBand> bands, float x) {
    const auto holds = [x](const LaneBand& band) { return band.ownsRightEdge ? x <= band.right : x < band.right; };
    return static_cast<std::size_t>(std::find_if(bands.begin(), bands.end() - 1, holds) - bands.begin());
}

float distance(Vec2 a, Vec2 b) { return right_angled_triangle_length(a.x, a.y, b.x, b.y); }

}  // namespace

constexpr BandLayout kCenterBand{kCenterBands};
constexpr BandLayout kHalves{kHalfBands, kHalfExceptions};
constexpr BandLayout kThirds{kThirdBands, kThirdExceptions};
constexpr BandLayout kQuarters{kQuarterBands, kQuarterExceptions};
constexpr BandLayout kFifths{kFifthBands, kFifthExceptions};
constexpr BandLayout kCenterThird{kCenterThirdBands, kThirdExceptions};
constexpr BandLayout kOpenFifths{.bands = kFifthBands, .openEdges = true};

// With kThirds, a level segment from x 400 to 900 gives Left 27, Center 427 and Right 46. Lanes
// that it does not touch stay at 0.
PerLane<float> splitSegment(const BandLayout& layout, Vec2 from, Vec2 to) {
    const Vec2 a = to.x < from.x ? to : from;
    const Vec2 b = to.x < from.x ? from : to;
    PerLane<float> lengths{};
    const auto give = [&](std::optional<ZombieLane> lane, float length) {
        if (lane) lengths[*lane] = length;
    };

    // The first match wins and ends the work, before the test for the screen's edges.
    for (const BandException& exception : layout.exceptions) {
        if (within(exception.leftEnd, a.x) && within(exception.rightEnd, b.x)) {
            give(exception.lane, distance(a, b));
            return lengths;
        }
    }

    const std::span<const LaneBand> bands = layout.bands;
    const std::size_t first = bandAt(bands, a.x);
    const std::size_t last = bandAt(bands, b.x);
    // Vertical segments always end here, as both ends share one x. That keeps the division in
    // `crossing` from being by zero.
    if (first == last) {
        // The screen's edges matter only within a single band. With kHalves, -10 to 300 counts for
        // nothing, but -10 to 700 gives Left its full 650.
        if (layout.openEdges || (a.x >= 0 && b.x <= kScreenWidth)) give(bands[first].lane, distance(a, b));
        return lengths;
    }

    const auto crossing = [&](float edge) { return Vec2{edge, a.y + ((edge - a.x) * (b.y - a.y)) / (b.x - a.x)}; };
    give(bands[first].lane, distance(a, crossing(bands[first].right)));
    for (std::size_t i = first + 1; i < last; ++i) give(bands[i].lane, bands[i].right - bands[i - 1].right);
    give(bands[last].lane, distance(crossing(bands[last - 1].right), b));
    return lengths;
}

float right_angled_triangle_length(float x1, float y1, float x2, float y2) {
    const double width = x1 - x2;
    const double height = y1 - y2;
    return static_cast<float>(std::sqrt(width * width + height * height));
}

}  // namespace nightlanterns
