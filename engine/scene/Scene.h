#pragma once

#include "engine/scene/Node.h"

namespace nightlanterns {

enum class Key { Back = 6 };

// The node that a scene is made for: it hears of the scene's comings and goings, and gets its keys.
class Layer : public Node {
public:
    // Each time the scene starts, and stops, being shown. The two always alternate.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onKeyReleased(Key /*key*/) {}
};

// The root of a tree of nodes, and what the scene stack holds.
class Scene final : public Node {
public:
    explicit Scene(const std::shared_ptr<Layer>& layer) : _layer(layer) { addChild({}, layer); }

    Layer& layer() const { return *_layer; }

private:
    std::shared_ptr<Layer> _layer;
};
using ScenePtr = std::shared_ptr<Scene>;

}  // namespace nightlanterns
