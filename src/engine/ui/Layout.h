#pragma once

#include <span>
#include <vector>

#include "engine/ui/LayoutTypes.h"

namespace engine::ui {

// Where items go inside a viewport. Two ways to ask: with each item's own size (a container
// of children), or with one size for every item (a list that creates only what is in view).
class Layout {
public:
    virtual ~Layout() = default;

    // Places items of the given sizes; writes one rectangle per item and returns the content size.
    virtual Size arrange(std::span<const Size> items, Size viewport, std::vector<LayoutRect>& out) const = 0;

    // Uniform items of size `item`, `count` of them.
    virtual LayoutRect itemBounds(std::size_t index, std::size_t count, Size item, Size viewport) const = 0;
    virtual Size contentSize(std::size_t count, Size item, Size viewport) const = 0;
    // The items that meet the viewport when the content is scrolled to (scrollX, scrollY).
    virtual IndexRange visibleRange(std::size_t count, Size item, Size viewport, float scrollX,
                                    float scrollY) const = 0;
    // One page of the viewport's size per step along an axis (tiled layouts that page).
    virtual bool pagesHorizontally() const { return false; }
    virtual bool pagesVertically() const { return false; }
};

}  // namespace engine::ui
