/*
 * Turns touches into scrolling or a tap on a cell. While a finger is down, onTouchMoved shifts the
 * row at once and sums the distance, from which glide works out a speed once a frame. After the
 * finger lifts, glide moves the row on at that speed until it has nearly stopped. Both scroll
 * through scrollBy, which keeps the row within its ends.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <utility>

namespace nightlanterns {
namespace {

constexpr float kTapSlop = 12;          // how far a tap may wander
constexpr float kRestingSpeed = 20;     // units a second
constexpr Seconds kGlideTime = 0.3;     // in which a glide slows to about a third
constexpr Seconds kSpeedMemory = 0.04;  // how far back the finger's speed is averaged
// Faster than this, a glide has more than a tap's slop still to go, and a touch that catches it only stops it.
constexpr float kCaughtSpeed = kRestingSpeed + kTapSlop / static_cast<float>(kGlideTime);

}  // namespace

TableView::TableView(Size size, Source& source) : _source(source), _row(add<Node>({})) {
    setSize(size);
    clipChildren();
    everyFrame([this](Seconds elapsed) { glide(elapsed); });
}

void TableView::reload() {
    _cells.resize(static_cast<std::size_t>(_source.cellCount()));
    for (int index = 0; std::shared_ptr<Node> & cell : _cells) {
        // The old cell leaves the row before the source sees it, since the source may hand the
        // same node back to be added again.
        if (cell) cell->removeFromParent();
        cell = _source.cellAt(index, cell);
        _row.addChild({.at = _source.cellSize().at(index++, 0), .anchor = {0, 0}}, cell);
    }
}

void TableView::setScrollOffset(float offset) {
    _velocity = 0;
    scrollBy(offset - scrollOffset());
}

void TableView::scrollBy(float distance) {
    const float rowWidth = _source.cellSize().width * static_cast<float>(_cells.size());
    const float wanted = scrollOffset() + distance;
    // Ten cells 100 wide in a table 640 wide scroll from 0 to 360. A row narrower than the table
    // stays at 0.
    const float offset = std::clamp(wanted, 0.0f, std::max(rowWidth - size().width, 0.0f));
    if (offset != wanted) _velocity = 0;
    _row.setPosition({-offset, 0});
}

void TableView::glide(Seconds elapsed) {
    // Avoids a division by zero; the distance dragged so far waits for the next frame.
    if (elapsed <= 0) return;
    const auto time = static_cast<float>(elapsed);
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_touch != Touch::None) {
        // After 0.04 seconds the old speed still counts for about 37%, so a finger that rests
        // before lifting leaves little glide.
        _velocity = std::lerp(dragged / time, _velocity, static_cast<float>(std::exp(-elapsed / kSpeedMemory)));
    } else if (std::abs(_velocity) > kRestingSpeed) {
        scrollBy(_velocity * time);
        _velocity *= static_cast<float>(std::exp(-elapsed / kGlideTime));
    }
}

bool TableView::onTouchBegan(Vec2 point) {
    _touch = std::abs(_velocity) > kCaughtSpeed ? Touch::Drag : Touch::Tap;
    _lastPoint = point;
    _velocity = 0;
    return true;
}

void TableView::onTouchMoved(Vec2 point) {
    // Until the slop is passed _lastPoint stays where the touch began, so small steps add up, and
    // the first scroll catches up with the finger.
    if (_touch == Touch::Tap && (point - _lastPoint).length() < kTapSlop) return;
    _touch = Touch::Drag;
    const float distance = std::exchange(_lastPoint, point).x - point.x;
    _draggedThisFrame += distance;
    scrollBy(distance);
}

void TableView::onTouchEnded(Vec2 /*point*/) {
    if (std::exchange(_touch, Touch::None) != Touch::Tap) return;
    // Uses the point where the touch began. With the table at 100, an offset of 250 and a touch at
    // 300, x is 450, which is cell 2 if cells are 200 wide.
    const float x = _lastPoint.x - sceneBounds().origin.x + scrollOffset();
    const auto index = static_cast<int>(x / _source.cellSize().width);
    if (index < _source.cellCount()) _source.cellTouched(index);
}

void TableView::onTouchCancelled() {
    _touch = Touch::None;
    _velocity = 0;
}

}  // namespace nightlanterns
