#include "client/ui/kit/Sibling.h"

#include "engine/display/DisplayObject.h"

namespace client::ui::kit {

// Read-only: the builder reads where the sibling stands and how large it is.
Sibling::Sibling(const engine::display::DisplayObject& sibling)
    : object(const_cast<engine::display::DisplayObject*>(&sibling)), isObject(true) {}

}  // namespace client::ui::kit
