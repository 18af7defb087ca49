/*
 * Builds one-step actions whose lambdas turn progress into a change of the node they are handed.
 * The functions here store no node, so `sequence` can join their steps and `Node::run` can play
 * them on the node it is called for.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace nightlanterns {
namespace {

std::uint8_t opacityAt(float fraction) { return static_cast<std::uint8_t>(std::lround(255 * fraction)); }

}  // namespace

Action wait(Seconds duration) {
    return {{duration, [](Node&, float) {}}};
}

Action fadeIn(Seconds duration) {
    return {{duration, [](Node& node, float progress) { node.setOpacity(opacityAt(progress)); }}};
}

Action fadeOut(Seconds duration) {
    return {{duration, [](Node& node, float progress) { node.setOpacity(opacityAt(1 - progress)); }}};
}

Action show() {
    return {{0, [](Node& node, float) { node.setVisible(true); }}};
}

Action hide() {
    return {{0, [](Node& node, float) { node.setVisible(false); }}};
}

Action blink(Seconds duration, int times) {
    return {{duration, [times](Node& node, float progress) {
                 // With 2 times, progress 0.1 gives 0.2, so the node is out; 0.3 gives 0.6, so it
                 // is drawn. Progress 1 would give 0 and leave the node out, hence the first test.
                 node.setBlinkedOut(progress < 1 && std::fmod(progress * static_cast<float>(times), 1) < 0.5);
             }}};
}

Action animate(Animation animation) {
    const Seconds duration = animation.frameTime * static_cast<double>(animation.frames.size());
    return {{duration, [frames = std::move(animation.frames)](Node& node, float progress) {
                 // With 4 frames, progress 0.6 gives 2.4 and so frame 2; progress 1 gives 4, which
                 // is held to 3.
                 const auto index = static_cast<std::size_t>(progress * static_cast<float>(frames.size()));
                 dynamic_cast<Sprite&>(node).setFrame(frames.at(std::min(index, frames.size() - 1)));
             }}};
}

Action call(std::function<void()> function) {
    return {{0, [function = std::move(function)](Node&, float) { function(); }}};
}

Action removeSelf() {
    // Leaving the parent stops the node's tasks, this action included, so steps after this one do
    // not run.
    return {{0, [](Node& node, float) { node.removeFromParent(); }}};
}

}  // namespace nightlanterns
