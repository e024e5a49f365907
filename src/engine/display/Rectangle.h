/*
 * Float rectangle arithmetic that treats the right and bottom edges as exclusive.
 */
#pragma once

#include <algorithm>

#include "engine/display/Point.h"

namespace engine::display {

// An axis-aligned rectangle; width and height are never negative for a rectangle the
// display list produces.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Half-open, so of two rectangles sharing an edge only one contains a point on it; an empty
    // one contains nothing.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

    Rectangle intersection(const Rectangle& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch count as not overlapping.
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }

    // An empty operand still counts by its position: {0, 0, 0, 0} united with {10, 10, 5, 5} gives
    // {0, 0, 15, 15}.
    Rectangle united(const Rectangle& o) const {
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace engine::display
