#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Action.h"

namespace nightlanterns {

// Where a node goes in its parent, whose bottom-left corner is the origin.
struct Placement {
    static constexpr int kNoTag = -1;

    Vec2 at{};
    int z = 0;  // higher is in front; among equals, the one added later
    int tag = kNoTag;
    Vec2 anchor{0.5f, 0.5f};  // the point of the node that lies at `at`, as fractions of its size
};

// A thing in a scene. It owns its children, its timers and its actions. Time passes for it while
// it is in the running scene, hidden or not. Any callback may remove its own node or timer.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Makes a child. The reference holds until the child is removed.
    template <class T, class... Arguments>
    T& add(Placement placement, Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(placement, child);
        return *child;
    }
    void addChild(Placement placement, std::shared_ptr<Node> child);

    // A removed node's timers and actions stop, and so do its descendants'.
    void removeFromParent();
    void removeChild(int tag);
    void removeAllChildren();

    const Node& root() const { return _parent != nullptr ? _parent->root() : *this; }
    int tag() const { return _placement.tag; }
    Vec2 position() const { return _placement.at; }
    Size size() const { return _size; }
    bool isVisible() const { return _visible; }

    void setPosition(Vec2 position) { _placement.at = position; }
    void setScale(float x, float y) { _scale = {x, y}; }
    void setRotation(float clockwiseDegrees) { _rotation = clockwiseDegrees; }
    // A hidden node and its children are not drawn and take no touch.
    void setVisible(bool visible) { _visible = visible; }
    // Like hiding, but touches still land.
    void setBlinkedOut(bool blinkedOut) { _blinkedOut = blinkedOut; }
    // Colour and opacity are the node's own: its children keep theirs.
    void setColor(Color color) { _color = {color.r, color.g, color.b, _color.a}; }
    void setOpacity(std::uint8_t opacity) { _color.a = opacity; }
    // Whether this node is offered new touches. Its children and a touch under way are unaffected.
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }

    // The node takes the action's first pose at once, so no frame shows it before that.
    void run(Action action);
    // Calls `tick` every `interval`, without drift. Does nothing while a timer of that name runs.
    void schedule(std::string_view name, Seconds interval, std::function<void()> tick);
    void unschedule(std::string_view name);

protected:
    void setSize(Size size) { _size = size; }
    Color color() const { return _color; }
    // What lies outside the node is then neither drawn nor touched.
    void clipChildren() { _clipsChildren = true; }
    void everyFrame(std::function<void(Seconds elapsed)> update);
    bool contains(Vec2 scenePoint) const { return sceneBounds().contains(scenePoint); }
    Rect sceneBounds() const;

    // `transform` maps the node's own coordinates to the scene's.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*transform*/) const {}

    // A touch is offered to the nodes from front to back. The first to return true gets the rest of
    // it, which closes with either an end or a cancellation. Points are in scene coordinates.
    virtual bool onTouchBegan(Vec2 /*point*/) { return false; }
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    virtual void onTouchCancelled() {}

    virtual void onEnterBackground() {}

private:
    friend class Input;
    friend class SceneManager;

    // A timer or an action under way.
    struct Task {
        std::string name;
        std::function<void(Task&, Seconds elapsed)> advance;
        bool stopped = false;
    };

    // Keeps both alive while the task runs, whatever it removes.
    struct DueTask {
        std::shared_ptr<Node> node;
        std::shared_ptr<Task> task;
    };

    std::shared_ptr<Task> addTask(std::string_view name, std::function<void(Task&, Seconds)> advance);
    Transform toParent() const;
    void detach();
    void visit(const std::function<void(Node&)>& visitor);
    void collectTasks(std::vector<DueTask>& due);
    void drawTree(Canvas& canvas, const Transform& parentTransform) const;
    std::shared_ptr<Node> offerTouch(Vec2 point);

    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;  // back to front
    std::vector<std::shared_ptr<Task>> _tasks;

    Placement _placement;
    Size _size;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    Color _color;
    bool _visible = true;
    bool _blinkedOut = false;
    bool _touchEnabled = true;
    bool _clipsChildren = false;
};

// Frames of 1/60 s never add up to exactly 0.1 s; a moment this close counts as having come.
inline constexpr Seconds kTimeTolerance = 1e-6;

}  // namespace nightlanterns
