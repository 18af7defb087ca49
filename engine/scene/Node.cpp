/*
 * Keeps the tree of nodes and walks it: drawing goes from back to front, touches from front to
 * back, and tasks are gathered for the scene manager to advance. A parent owns its children, while
 * a child has only a plain pointer back, which must be cleared when they part. Timers and actions
 * are both tasks. Stopping one only sets its flag, so a callback may stop its own task while it
 * runs; the next `collectTasks` erases it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace nightlanterns {

Node::~Node() {
    // A child held from elsewhere can outlive its parent and must not keep a pointer to it.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Node::addChild(Placement placement, std::shared_ptr<Node> child) {
    assert(child->_parent == nullptr);
    child->_parent = this;
    child->_placement = placement;
    const auto depth = [](const auto& node) { return node->_placement.z; };
    // Goes behind the last child of equal z in the list: adding z 1 to 0, 1, 1, 2 puts it at index
    // 3. Drawing and touches both rely on this order.
    _children.insert(std::ranges::upper_bound(_children, placement.z, {}, depth), std::move(child));
}

void Node::removeFromParent() {
    if (_parent == nullptr) return;
    // The parent's list may hold the last other reference, and `detach` still needs the node after
    // the erase.
    const std::shared_ptr<Node> self = shared_from_this();
    std::erase(_parent->_children, self);
    detach();
}

void Node::removeChild(int tag) {
    const auto child = std::ranges::find(_children, tag, &Node::tag);
    if (child != _children.end()) (*child)->removeFromParent();
}

void Node::removeAllChildren() {
    // The list is emptied before the first child is detached, and the temporary keeps the children
    // alive until the loop ends.
    for (const auto& child : std::exchange(_children, {})) child->detach();
}

void Node::detach() {
    _parent = nullptr;
    visit([](Node& node) {
        for (const auto& task : node._tasks) task->stopped = true;
    });
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (const auto& child : _children) child->visit(visitor);
}

void Node::run(Action action) {
    auto advance = [this, steps = std::move(action), next = std::size_t{0}, time = Seconds{0}](
                       Task& task, Seconds elapsed) mutable {
        time += elapsed;
        // One call can finish several steps, and time left over goes to the next. With steps of
        // 0.1 and 0.2 s, an elapsed 0.25 s ends the first and leaves 0.15 s, so the second gets
        // progress 0.75.
        for (; next < steps.size() && !task.stopped; ++next) {
            const ActionStep& step = steps[next];
            if (time + kTimeTolerance < step.duration) {
                // The tolerance can end a step slightly early and leave the time just below 0,
                // which must not become a negative progress.
                return step.apply(*this, static_cast<float>(std::max(time, 0.0) / step.duration));
            }
            time -= step.duration;
            step.apply(*this, 1);
        }
        task.stopped = true;
    };
    const auto task = addTask({}, std::move(advance));
    // Leading steps without duration are thus carried out before `run` returns, including any
    // function given to `call`.
    task->advance(*task, 0);
}

void Node::schedule(std::string_view name, Seconds interval, std::function<void()> tick) {
    // A stopped timer does not count, so a tick may unschedule its own timer and schedule the name
    // afresh.
    if (std::ranges::any_of(_tasks, [&](const auto& task) { return task->name == name && !task->stopped; })) {
        return;
    }
    auto advance = [interval, tick = std::move(tick), time = Seconds{0}](Task& task, Seconds elapsed) mutable {
        // Catches up after a long frame: at an interval of 0.1 s, an elapsed 0.25 s ticks twice
        // and keeps 0.05 s. The interval must be above 0, or only stopping the timer would end the
        // loop.
        for (time += elapsed; time + kTimeTolerance >= interval && !task.stopped; time -= interval) tick();
    };
    addTask(name, std::move(advance));
}

void Node::unschedule(std::string_view name) {
    for (const auto& task : _tasks) {
        // The flag also reaches a task already collected for this frame, which erasing it from the
        // list would not.
        if (task->name == name) task->stopped = true;
    }
}

void Node::everyFrame(std::function<void(Seconds)> update) {
    addTask({}, [update = std::move(update)](Task&, Seconds elapsed) { update(elapsed); });
}

std::shared_ptr<Node::Task> Node::addTask(std::string_view name, std::function<void(Task&, Seconds)> advance) {
    return _tasks.emplace_back(std::make_shared<Task>(Task{std::string(name), std::move(advance)}));
}

void Node::collectTasks(std::vector<DueTask>& due) {
    std::erase_if(_tasks, [](const auto& task) { return task->stopped; });
    for (const auto& task : _tasks) due.push_back({shared_from_this(), task});
    for (const auto& child : _children) child->collectTasks(due);
}

Transform Node::toParent() const {
    return Transform::placing(_size.at(_placement.anchor.x, _placement.anchor.y), _placement.at, _scale, _rotation);
}

// Only for upright nodes, which everything that takes touches or clips is.
Rect Node::sceneBounds() const {
    Transform toScene = toParent();
    // Each ancestor is multiplied on the left, so the node's own transform is applied first and
    // the root's last.
    for (const Node* node = _parent; node != nullptr; node = node->_parent) toScene = node->toParent() * toScene;
    const Vec2 diagonal = toScene(_size.at(1, 1)) - toScene.origin;
    return {toScene.origin, {diagonal.x, diagonal.y}};
}

void Node::drawTree(Canvas& canvas, const Transform& parentTransform) const {
    if (!_visible || _blinkedOut) return;
    const Transform transform = parentTransform * toParent();
    // Opacity 0 skips this node's drawing only; its children are still drawn, unlike those of a
    // hidden node.
    if (_color.a > 0) draw(canvas, transform);

    if (_clipsChildren) canvas.setClip(sceneBounds());
    for (const auto& child : _children) child->drawTree(canvas, transform);
    if (_clipsChildren) canvas.setClip(std::nullopt);
}

std::shared_ptr<Node> Node::offerTouch(Vec2 point) {
    if (!_visible || (_clipsChildren && !contains(point))) return nullptr;
    // Taken before any handler runs, since one may remove this node and drop its last other
    // reference.
    std::shared_ptr<Node> self = shared_from_this();
    // A copy, since a handler may add or remove nodes.
    for (const auto& child : std::vector(_children.rbegin(), _children.rend())) {
        if (auto claimer = child->offerTouch(point)) return claimer;
    }
    // Asked after the children, which lie in front of it. Disabling touch on a node therefore does
    // not keep them from being offered one.
    return _touchEnabled && onTouchBegan(point) ? self : nullptr;
}

}  // namespace nightlanterns
