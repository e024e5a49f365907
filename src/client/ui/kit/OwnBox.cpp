/*
 * Scales the object's size to design pixels; its position in its parent plays no part.
 */
#include "client/ui/kit/OwnBox.h"

#include "client/ui/kit/StagePixels.h"
#include "engine/display/DisplayObject.h"

namespace client::ui::kit {

Box ownBox(const engine::display::DisplayObject& object) {
    return {0, 0, StagePixels::toDesign(object.cWidth()), StagePixels::toDesign(object.cHeight())};
}

}  // namespace client::ui::kit
