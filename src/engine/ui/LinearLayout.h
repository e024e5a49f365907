#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

// Items one after another, top to bottom (vertical) or left to right (horizontal), with a gap.
// Along the run, `mainAlign` places the whole run when it is shorter than the viewport;
// across it, `crossAlign` places each item (Justify stretches it to the viewport).
class LinearLayout : public Layout {
public:
    enum class Direction { Vertical, Horizontal };

    explicit LinearLayout(Direction runDirection = Direction::Vertical) : direction(runDirection) {}

    Size arrange(std::span<const Size> items, Size viewport, std::vector<LayoutRect>& out) const override;
    LayoutRect itemBounds(std::size_t index, std::size_t count, Size item, Size viewport) const override;
    Size contentSize(std::size_t count, Size item, Size viewport) const override;
    IndexRange visibleRange(std::size_t count, Size item, Size viewport, float scrollX, float scrollY) const override;

    Direction direction;
    float gap = 0;
    Padding padding;
    Align mainAlign = Align::Start;
    Align crossAlign = Align::Start;

private:
    bool vertical() const { return direction == Direction::Vertical; }
    float padStart() const { return vertical() ? padding.top : padding.left; }
    float padEnd() const { return vertical() ? padding.bottom : padding.right; }
    float crossPadStart() const { return vertical() ? padding.left : padding.top; }
    float crossPadEnd() const { return vertical() ? padding.right : padding.bottom; }
    float runOffset(float run, float viewportMain) const;
    LayoutRect place(float main, float mainSize, float crossSize, float viewportCross) const;
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Direction::Vertical) {}
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Direction::Horizontal) {}
};

}  // namespace engine::ui
