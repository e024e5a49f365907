#pragma once

#include <memory>

#include "client/ui/kit/Geometry.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::kit {

// A scroller that stacks the cells its screen adds top to bottom, each as tall as it draws
// itself, `gap` design pixels apart inside `padding` (design pixels), and scrolls down only.
// Placed and sized with Builder::fit.
std::unique_ptr<engine::ui::ScrollContainer> columnScroller(float gap, const Insets& padding);

}  // namespace client::ui::kit
