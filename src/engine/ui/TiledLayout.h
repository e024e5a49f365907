#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

// Tiles of one size (the largest item's) in a grid. Rows fill left to right and then go down;
// columns fill top to bottom and then go right. With paging, the grid is cut into pages of the
// viewport's size laid side by side (horizontal) or one under another (vertical), each page
// holding as many whole tiles as fit.
class TiledLayout : public Layout {
public:
    enum class Orientation { Rows, Columns };
    enum class Paging { None, Horizontal, Vertical };

    explicit TiledLayout(Orientation fill = Orientation::Rows) : orientation(fill) {}

    Size arrange(std::span<const Size> items, Size viewport, std::vector<LayoutRect>& out) const override;
    LayoutRect itemBounds(std::size_t index, std::size_t count, Size item, Size viewport) const override;
    Size contentSize(std::size_t count, Size item, Size viewport) const override;
    IndexRange visibleRange(std::size_t count, Size item, Size viewport, float scrollX, float scrollY) const override;
    bool pagesHorizontally() const override { return paging == Paging::Horizontal; }
    bool pagesVertically() const override { return paging == Paging::Vertical; }

    // Tiles across one row (or down one column) and per page, for a viewport.
    std::size_t tilesPerLine(Size item, Size viewport) const;
    std::size_t tilesPerPage(Size item, Size viewport) const;

    Orientation orientation;
    Paging paging = Paging::None;
    float horizontalGap = 0;
    float verticalGap = 0;
    Padding padding;
    // Where the grid (or each page's grid) sits when it is smaller than the viewport.
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;

private:
    struct Grid;
    Grid grid(Size item, Size viewport) const;
};

class TiledRowsLayout : public TiledLayout {
public:
    TiledRowsLayout() : TiledLayout(Orientation::Rows) {}
};

class TiledColumnsLayout : public TiledLayout {
public:
    TiledColumnsLayout() : TiledLayout(Orientation::Columns) {}
};

}  // namespace engine::ui
