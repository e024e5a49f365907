#include "client/ui/kit/Motion.h"

#include "client/ui/kit/StagePixels.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Tween.h"

namespace client::ui::kit {

engine::display::Tween& moveBy(engine::display::Tween& tween, const engine::display::DisplayObject& object, float dx,
                               float dy) {
    if (dx != 0) tween.animate("x", object.x() + StagePixels::px(dx));
    if (dy != 0) tween.animate("y", object.y() + StagePixels::px(dy));
    return tween;
}

}  // namespace client::ui::kit
