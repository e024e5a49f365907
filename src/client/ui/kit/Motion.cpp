/*
 * Turns design-pixel moves into absolute stage-pixel targets on a tween. The targets are worked
 * out once, at the call, so later changes to the object or its place do not shift them.
 */
#include "client/ui/kit/Motion.h"

#include "client/ui/kit/Builder.h"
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

engine::display::Tween& moveTo(engine::display::Tween& tween, const Builder& builder,
                               engine::display::DisplayObject& object, const Place& where) {
    // position() answers relative to the builder's box, so the box's own corner is added before
    // scaling to stage pixels.
    const Point at = builder.position(where, Builder::sizeOf(object));
    const float x = StagePixels::px(builder.box().x + at.x);
    const float y = StagePixels::px(builder.box().y + at.y);
    if (x != object.x()) tween.animate("x", x);
    if (y != object.y()) tween.animate("y", y);
    return tween;
}

}  // namespace client::ui::kit
