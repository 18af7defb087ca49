#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace nightlanterns {

class Node;
struct Animation;

struct ActionStep {
    Seconds duration = 0;
    // Gets the step's progress, which ends at exactly 1. A step without duration gets only that.
    std::function<void(Node&, float progress)> apply;
};

// A timeline for `Node::run`: each step starts when the one before it ends.
using Action = std::vector<ActionStep>;

Action wait(Seconds duration);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action show();
Action hide();
// Affects drawing only, and always ends visible.
Action blink(Seconds duration, int times);
// For sprites. Leaves the last frame.
Action animate(Animation animation);
Action call(std::function<void()> function);
Action removeSelf();

template <class... Rest>
Action sequence(Action first, const Rest&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

}  // namespace nightlanterns
