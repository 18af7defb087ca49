#pragma once

#include "engine/scene/Node.h"

namespace nightlanterns {

// A short row of equal cells that scrolls sideways, with momentum, inside the node's own bounds.
// A touch that catches the row while it visibly moves only stops it. Buttons in the cells take their own touches.
class TableView final : public Node {
public:
    class Source {
    public:
        virtual int cellCount() const = 0;
        virtual Size cellSize() const = 0;
        // `reusable` is the cell that last stood at this index, or null.
        virtual std::shared_ptr<Node> cellAt(int index, std::shared_ptr<Node> reusable) = 0;
        // A tap, as opposed to a drag.
        virtual void cellTouched(int index) = 0;

    protected:
        ~Source() = default;
    };

    // Empty until the first `reload`. The source must outlive the table.
    TableView(Size size, Source& source);

    // Asks for every cell again and keeps the scroll offset.
    void reload();

    // How far the row has moved to the left. Setting it ends any glide.
    float scrollOffset() const { return -_row.position().x; }
    void setScrollOffset(float offset);

private:
    enum class Touch { None, Tap, Drag };

    void scrollBy(float distance);
    void glide(Seconds elapsed);
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override;

    Source& _source;
    Node& _row;
    std::vector<std::shared_ptr<Node>> _cells;

    Touch _touch = Touch::None;
    Vec2 _lastPoint;
    float _draggedThisFrame = 0;
    float _velocity = 0;  // units a second
};

}  // namespace nightlanterns
