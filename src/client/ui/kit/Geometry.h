#pragma once

#include <vector>

#include "engine/display/Point.h"
#include "engine/ui/LayoutTypes.h"

namespace client::ui::kit {

// Sizes, points and boxes of a screen, all in design pixels of the 640 x 960 layout: the
// engine's layout types, named as a screen speaks of them.
using Size = engine::ui::Size;
using Point = engine::display::Point;
// A rectangle: its top left and its size.
using Box = engine::ui::LayoutRect;
// How far a box's edges move in: `box.fill({.top = 80, .bottom = 30})` style.
using Insets = engine::ui::Padding;

inline Box inset(const Box& box, const Insets& by) {
    return {box.x + by.left, box.y + by.top, box.width - by.left - by.right, box.height - by.top - by.bottom};
}

// The box cut across into `count` columns of one width, `gap` apart.
inline std::vector<Box> columns(const Box& box, int count, float gap) {
    std::vector<Box> out;
    if (count <= 0) return out;
    const float width = (box.width - gap * float(count - 1)) / float(count);
    for (int i = 0; i < count; ++i) out.push_back({box.x + float(i) * (width + gap), box.y, width, box.height});
    return out;
}

}  // namespace client::ui::kit
