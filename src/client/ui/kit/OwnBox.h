#pragma once

#include "client/ui/kit/Geometry.h"

namespace engine::display {
class DisplayObject;
}

namespace client::ui::kit {

// The box of an object that its owner sizes (its cWidth and cHeight: a page of a paged list,
// a widget that lays itself out), from the object's own origin, in design pixels: what a
// builder of the object's parts builds over.
Box ownBox(const engine::display::DisplayObject& object);

}  // namespace client::ui::kit
