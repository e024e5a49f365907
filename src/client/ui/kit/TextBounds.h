#pragma once

#include "client/ui/kit/Geometry.h"

namespace engine::display {
class TextField;
}

namespace client::ui::kit {

// Where a field's laid-out text stands within the field, in design pixels from the field's top
// left: a text narrower than its box ends at x + width, a short one above its box's bottom.
Box textBounds(const engine::display::TextField& field);

}  // namespace client::ui::kit
