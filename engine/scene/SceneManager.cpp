/*
 * Keeps the stack of scenes and moves it through time. The public calls for a change only record a
 * request, which `applyRequest` carries out later, outside the handlers that asked for it. During
 * a fade the new scene is already on top of the stack while `_fade` holds the old one; both get
 * time, and `draw` picks which one to show. When the fade is due, the old scene is left and
 * released.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>

namespace nightlanterns {
namespace {

void drawBlackTiles(Canvas& canvas, Size area, float darkness) {
    constexpr int kColumns = 16;
    constexpr int kRows = 9;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The delay falls from 1 at the bottom-left tile to 0 at the top-right, where row 8
            // and column 15 add up to 23. At darkness 0.5 the top-right tile is full and the
            // bottom-left still empty; at 1 all are full.
            const float delay = 1 - static_cast<float>(row + column) / (kRows + kColumns - 2);
            const float grown = std::clamp(2 * darkness - delay, 0.0f, 1.0f);
            const Size tile{area.width / kColumns * grown, area.height / kRows * grown};
            const Vec2 centre = area.at((column + 0.5) / kColumns, (row + 0.5) / kRows);
            canvas.drawRect(nullptr, {}, {centre - tile.at(0.5, 0.5), tile}, {0, 0, 0});
        }
    }
}

}  // namespace

SceneManager::SceneManager(Size designSize, std::function<void()> onSettled)
    : _designSize(designSize), _onSettled(std::move(onSettled)) {}

void SceneManager::start(ScenePtr scene) { _request = {0, {.scene = std::move(scene)}}; }

void SceneManager::push(const Node& from, Transition transition) {
    request(from, {level(), std::move(transition), true});
}

void SceneManager::replace(const Node& from, ScenePtr scene) {
    request(from, {level() - 1, {.scene = std::move(scene)}});
}

void SceneManager::pop(const Node& from) { popToLevel(from, level() - 1); }

void SceneManager::popToLevel(const Node& from, std::size_t level) {
    // Level 0 would take the first scene, and a level not below the present one removes nothing.
    // On an empty stack the level from `pop` wraps round to a huge number and fails the second
    // test.
    if (level >= 1 && level < _stack.size()) request(from, {level, {}});
}

void SceneManager::request(const Node& from, Request change) {
    // The first request stands until it is applied; later ones are dropped.
    if (!_request && &from.root() == running()) _request = std::move(change);
}

void SceneManager::applyRequest() {
    if (!_request || _fade) return;
    // Taken out before any handler runs, so that `onEnter` can already make the next request.
    const auto [scenesKept, transition, fades] = *std::exchange(_request, std::nullopt);

    if (fades) {
        _fade = {transition.kind, transition.duration, _stack.back()};
    } else if (running() != nullptr) {
        running()->layer().onExit();
    }
    // Scenes dropped from between were left when they were covered, so only the top one has had
    // its `onExit` above.
    _stack.resize(scenesKept);
    if (transition.scene) _stack.push_back(transition.scene);
    running()->layer().onEnter();

    if (fades) {
        // A fade without duration ends here, so `draw` never divides by 0.
        endFadeIfDue();
    } else if (scenesKept > 0) {
        _onSettled();
    }
}

void SceneManager::advance(Seconds elapsed) {
    // A scene that has just asked to go gets no more time, so an abandoned game cannot still end.
    const bool aboutToChange = _request && !_fade;
    if (!_paused && !aboutToChange) runTasks(elapsed);
    // Outside the test for a pause, so a fade still runs to its end while the scenes stand still.
    if (_fade) {
        _fade->elapsed += elapsed;
        endFadeIfDue();
    }
}

void SceneManager::runTasks(Seconds elapsed) {
    // Collected first, so that a task started in this frame gets none of this frame's time.
    if (_fade) _fade->leaving->collectTasks(_due);
    if (running() != nullptr) running()->collectTasks(_due);
    for (const auto& [node, task] : _due) {
        // An earlier task of this frame may have stopped this one after it was collected.
        if (!task->stopped) task->advance(*task, elapsed);
    }
    _due.clear();
}

void SceneManager::endFadeIfDue() {
    if (_fade->elapsed + kTimeTolerance < _fade->duration) return;
    // The scene is told while it still exists; the reset may destroy it, and only then is the
    // change reported as settled.
    _fade->leaving->layer().onExit();
    _fade.reset();
    _onSettled();
}

void SceneManager::draw(Canvas& canvas) const {
    const Scene* top = running();
    if (top == nullptr) return;
    if (!_fade) return top->drawTree(canvas, {});

    const auto progress = static_cast<float>(_fade->elapsed / _fade->duration);
    // Rises from 0 to 1 at half time and falls back: progress 0.25 gives 0.5. The scenes are
    // swapped at the darkest moment.
    const float darkness = 1 - std::abs(2 * progress - 1);
    (progress < 0.5f ? *_fade->leaving : *top).drawTree(canvas, {});
    if (_fade->kind == TransitionKind::TiledFade) return drawBlackTiles(canvas, _designSize, darkness);
    canvas.drawRect(nullptr, {}, {{}, _designSize}, {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)});
}

void SceneManager::enterBackground() {
    if (running() == nullptr) return;
    std::vector<std::shared_ptr<Node>> nodes;
    // Collected first, since a handler may add or remove nodes while the tree would still be
    // walked.
    running()->visit([&](Node& node) { nodes.push_back(node.shared_from_this()); });
    for (const auto& node : nodes) node->onEnterBackground();
}

void SceneManager::clear() {
    // Both scenes of a fade have been entered, so both must be left.
    if (_fade) _fade->leaving->layer().onExit();
    if (running() != nullptr) running()->layer().onExit();
    _fade.reset();
    _request.reset();
    _stack.clear();
}

}  // namespace nightlanterns
