/*
 * Places equal tiles in rows or columns, optionally cut into viewport-sized pages, and tells which
 * tiles a scroll position shows. Positions, content size and visible range all start from grid(),
 * which turns tile and viewport sizes into counts and steps, so they agree with one another.
 * Nothing is cached: results follow from the arguments and the public settings at each call.
 */
#include "engine/ui/TiledLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// n tiles need n * tile + (n - 1) * gap, so one gap is added to the room before dividing: room
// 320, tile 100 and gap 10 give 330 / 110 = 3. The result is at least 1, even when no tile fits,
// because callers divide by it.
std::size_t fit(float room, float tile, float gap) {
    if (tile + gap <= 0) return 1;
    const float n = std::floor((room + gap) / (tile + gap));
    return n < 1 ? 1 : static_cast<std::size_t>(n);
}

}  // namespace

// The grid worked out in "line" terms: a line is a row for Rows and a column for Columns.
// `across` tiles fill a line, `lines` lines fill a page (when paging).
struct TiledLayout::Grid {
    std::size_t across = 1;
    std::size_t lines = 1;  // lines per page; only meaningful when paging
    float stepX = 0;
    float stepY = 0;
};

TiledLayout::Grid TiledLayout::grid(Size item, Size viewport) const {
    Grid g;
    g.stepX = item.width + horizontalGap;
    g.stepY = item.height + verticalGap;
    const float roomX = viewport.width - padding.left - padding.right;
    const float roomY = viewport.height - padding.top - padding.bottom;
    const std::size_t cols = fit(roomX, item.width, horizontalGap);
    const std::size_t rows = fit(roomY, item.height, verticalGap);
    g.across = orientation == Orientation::Rows ? cols : rows;
    g.lines = orientation == Orientation::Rows ? rows : cols;
    return g;
}

std::size_t TiledLayout::tilesPerLine(Size item, Size viewport) const { return grid(item, viewport).across; }

std::size_t TiledLayout::tilesPerPage(Size item, Size viewport) const {
    const Grid g = grid(item, viewport);
    return paging == Paging::None ? 0 : g.across * g.lines;
}

LayoutRect TiledLayout::itemBounds(std::size_t index, std::size_t count, Size item, Size viewport) const {
    const Grid g = grid(item, viewport);
    const bool rows = orientation == Orientation::Rows;
    std::size_t page = 0;
    std::size_t within = index;
    // Rounds up so a part-filled last line counts: 7 tiles, 3 across, make (7 + 2) / 3 = 3 lines.
    std::size_t linesShown = (count + g.across - 1) / g.across;
    if (paging != Paging::None) {
        const std::size_t perPage = g.across * g.lines;
        page = index / perPage;
        within = index % perPage;
        // A part-filled last page is aligned like a full one, so its tiles line up with those of
        // other pages.
        linesShown = g.lines;
    }
    const std::size_t line = within / g.across;
    const std::size_t pos = within % g.across;
    const std::size_t col = rows ? pos : line;
    const std::size_t row = rows ? line : pos;
    const std::size_t colsShown = rows ? g.across : linesShown;
    const std::size_t rowsShown = rows ? linesShown : g.across;

    // Every step carries a gap after its tile; the last one is taken off.
    const float gridW = static_cast<float>(colsShown) * g.stepX - horizontalGap;
    const float gridH = static_cast<float>(rowsShown) * g.stepY - verticalGap;
    float x = padding.left + alignOffset(horizontalAlign, viewport.width - padding.left - padding.right - gridW);
    float y = padding.top + alignOffset(verticalAlign, viewport.height - padding.top - padding.bottom - gridH);
    if (paging == Paging::Horizontal) x += static_cast<float>(page) * viewport.width;
    if (paging == Paging::Vertical) y += static_cast<float>(page) * viewport.height;
    return {x + static_cast<float>(col) * g.stepX, y + static_cast<float>(row) * g.stepY, item.width, item.height};
}

Size TiledLayout::contentSize(std::size_t count, Size item, Size viewport) const {
    const Grid g = grid(item, viewport);
    if (paging != Paging::None) {
        const std::size_t perPage = g.across * g.lines;
        const auto pages = static_cast<float>(std::max<std::size_t>(1, (count + perPage - 1) / perPage));
        return paging == Paging::Horizontal ? Size{pages * viewport.width, viewport.height}
                                            : Size{viewport.width, pages * viewport.height};
    }
    const auto lines = static_cast<float>((count + g.across - 1) / g.across);
    const auto across = static_cast<float>(g.across);
    if (orientation == Orientation::Rows) {
        // With no items, lines is 0 and the bare gap would make the height negative, hence the
        // floor at 0.
        return {padding.left + across * g.stepX - horizontalGap + padding.right,
                padding.top + std::max(0.0f, lines * g.stepY - verticalGap) + padding.bottom};
    }
    return {padding.left + std::max(0.0f, lines * g.stepX - horizontalGap) + padding.right,
            padding.top + across * g.stepY - verticalGap + padding.bottom};
}

IndexRange TiledLayout::visibleRange(std::size_t count, Size item, Size viewport, float scrollX, float scrollY) const {
    if (count == 0) return {};
    const Grid g = grid(item, viewport);
    const auto clampIndex = [count](double v) {
        // Clamped as a double, since a scroll before the start gives a negative value that must
        // not reach the unsigned cast.
        return static_cast<std::size_t>(std::clamp(v, 0.0, static_cast<double>(count)));
    };
    if (paging != Paging::None) {
        const bool h = paging == Paging::Horizontal;
        const float pageSize = h ? viewport.width : viewport.height;
        if (pageSize <= 0) return {0, count};
        const float scroll = h ? scrollX : scrollY;
        const double first = std::floor(scroll / pageSize);
        // Pages shown even in part are included: scroll 300 with pages of 200 gives first 1 and
        // last 3, so pages 1 and 2.
        const double last = std::ceil((scroll + pageSize) / pageSize);
        const double perPage = static_cast<double>(g.across * g.lines);
        return {clampIndex(first * perPage), clampIndex(last * perPage)};
    }
    const bool rows = orientation == Orientation::Rows;
    const float step = rows ? g.stepY : g.stepX;
    if (step <= 0) return {0, count};
    const float origin = rows ? itemBounds(0, count, item, viewport).y : itemBounds(0, count, item, viewport).x;
    const float scroll = rows ? scrollY : scrollX;
    const float extent = rows ? viewport.height : viewport.width;
    const double first = std::floor((scroll - origin) / step);
    // The end is exclusive. Origin 10, step 50, scroll 120 and extent 100 give first 2 and end 5;
    // with 3 across that is items 6 to 14.
    const double end = std::ceil((scroll + extent - origin) / step);
    const auto across = static_cast<double>(g.across);
    return {clampIndex(first * across), clampIndex(end * across)};
}

Size TiledLayout::arrange(std::span<const Size> items, Size viewport, std::vector<LayoutRect>& out) const {
    Size tile;
    // Width and height are maximised apart: items of 100 x 20 and 40 x 60 make a tile of 100 x 60.
    for (const Size& s : items) {
        tile.width = std::max(tile.width, s.width);
        tile.height = std::max(tile.height, s.height);
    }
    out.clear();
    // Each item sits at its tile's top-left at its own size: tiles place, they do not stretch.
    for (std::size_t i = 0; i < items.size(); ++i) {
        LayoutRect r = itemBounds(i, items.size(), tile, viewport);
        r.width = items[i].width;
        r.height = items[i].height;
        out.push_back(r);
    }
    return contentSize(items.size(), tile, viewport);
}

}  // namespace engine::ui
