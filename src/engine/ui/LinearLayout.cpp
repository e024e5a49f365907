/*
 * Works in main and cross axis terms and turns to x, y, width and height only at the end, so one
 * set of sums serves both directions. arrange() adds up individual sizes; the uniform methods
 * multiply by a step of item plus gap instead of looping. itemBounds() and visibleRange() must use
 * the same origin, or a list would fill rows that are not where it scrolled to.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float LinearLayout::runOffset(float run, float viewportMain) const {
    // Viewport 300, paddings 10 and 10, run 200: 80 spare, so Center gives 40 and End 80. A run
    // longer than the room starts at the padding.
    return alignOffset(mainAlign, viewportMain - padStart() - padEnd() - run);
}

LayoutRect LinearLayout::place(float main, float mainSize, float crossSize, float viewportCross) const {
    const float room = viewportCross - crossPadStart() - crossPadEnd();
    float cross = crossPadStart();
    if (crossAlign == Align::Justify) {
        // The item's own cross size is ignored; paddings wider than the viewport give 0, not a
        // negative size.
        crossSize = std::max(0.0f, room);
    } else {
        cross += alignOffset(crossAlign, room - crossSize);
    }
    return vertical() ? LayoutRect{cross, main, crossSize, mainSize} : LayoutRect{main, cross, mainSize, crossSize};
}

Size LinearLayout::arrange(std::span<const Size> items, Size viewport, std::vector<LayoutRect>& out) const {
    out.clear();
    float run = 0;
    float widest = 0;
    for (const Size& s : items) {
        run += vertical() ? s.height : s.width;
        widest = std::max(widest, vertical() ? s.width : s.height);
    }
    // The test matters: size() is unsigned, and 0 - 1 would wrap to a huge count.
    if (!items.empty()) run += gap * static_cast<float>(items.size() - 1);
    const float viewportMain = vertical() ? viewport.height : viewport.width;
    const float viewportCross = vertical() ? viewport.width : viewport.height;
    float main = padStart() + runOffset(run, viewportMain);
    for (const Size& s : items) {
        const float mainSize = vertical() ? s.height : s.width;
        out.push_back(place(main, mainSize, vertical() ? s.width : s.height, viewportCross));
        main += mainSize + gap;
    }
    const float contentMain = padStart() + run + padEnd();
    const float contentCross = crossAlign == Align::Justify ? viewportCross : crossPadStart() + widest + crossPadEnd();
    return vertical() ? Size{contentCross, contentMain} : Size{contentMain, contentCross};
}

LayoutRect LinearLayout::itemBounds(std::size_t index, std::size_t count, Size item, Size viewport) const {
    const float step = (vertical() ? item.height : item.width) + gap;
    // Each step carries a gap, so the last one is taken off: three items of 40 with gap 10 make
    // 150 - 10 = 140.
    const float run = count == 0 ? 0 : step * static_cast<float>(count) - gap;
    const float main =
        padStart() + runOffset(run, vertical() ? viewport.height : viewport.width) + step * static_cast<float>(index);
    return place(main, vertical() ? item.height : item.width, vertical() ? item.width : item.height,
                 vertical() ? viewport.width : viewport.height);
}

Size LinearLayout::contentSize(std::size_t count, Size item, Size viewport) const {
    const float step = (vertical() ? item.height : item.width) + gap;
    const float run = count == 0 ? 0 : step * static_cast<float>(count) - gap;
    const float main = padStart() + run + padEnd();
    const float cross = crossAlign == Align::Justify
                            ? (vertical() ? viewport.width : viewport.height)
                            : crossPadStart() + (vertical() ? item.width : item.height) + crossPadEnd();
    return vertical() ? Size{cross, main} : Size{main, cross};
}

IndexRange LinearLayout::visibleRange(std::size_t count, Size item, Size viewport, float scrollX, float scrollY) const {
    const float step = (vertical() ? item.height : item.width) + gap;
    // Without a positive step there is nothing to divide by, so every item is reported.
    if (count == 0 || step <= 0) return {0, count};
    const float viewportMain = vertical() ? viewport.height : viewport.width;
    const float run = step * static_cast<float>(count) - gap;
    const float origin = padStart() + runOffset(run, viewportMain);
    const float scroll = vertical() ? scrollY : scrollX;
    // With step 50, origin 0, viewport 100 and scroll 60, floor(1.2) and ceil(3.2) give [1, 4).
    // The gap after an item counts as part of it.
    const float first = std::floor((scroll - origin) / step);
    const float end = std::ceil((scroll + viewportMain - origin) / step);
    const auto clampIndex = [count](float v) {
        // Clamped before the cast, since a negative float has no defined size_t value. Scrolled
        // past either end, the range comes out empty.
        return static_cast<std::size_t>(std::clamp(v, 0.0f, static_cast<float>(count)));
    };
    return {clampIndex(first), clampIndex(end)};
}

}  // namespace engine::ui
