#pragma once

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

}  // namespace client::ui::kit
