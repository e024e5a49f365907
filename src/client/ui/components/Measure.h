#pragma once

#include "engine/display/DisplayObject.h"

namespace client::ui::components {

// An object's size with its own scale, also before it has a parent (a widget measures and
// places its parts before it adds them).
inline float scaledWidth(const engine::display::DisplayObject& o) {
    return o.parent() ? o.width() : o.boundsIn(&o).width * o.scaleX();
}
inline float scaledHeight(const engine::display::DisplayObject& o) {
    return o.parent() ? o.height() : o.boundsIn(&o).height * o.scaleY();
}

}  // namespace client::ui::components
