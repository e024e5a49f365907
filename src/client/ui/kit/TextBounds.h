#pragma once

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TextStyle.h"

namespace client::ui::kit {

// Where a field's laid-out text stands within the field, in design pixels from the field's top
// left: a text narrower than its box ends at x + width, a short one above its box's bottom.
Box textBounds(const engine::display::TextField& field);
// A style's font size (which FontSize gives in stage pixels) in design pixels: a line's height
// is about this much, a half-line gap half of it.
float fontHeight(const TextStyle& style);

}  // namespace client::ui::kit
