/*
 * Adds a sprite at the box's top left, clips it to the box's size and returns a builder that draws
 * into it.
 */
#include "client/ui/kit/Clip.h"

#include <memory>

#include "client/ui/kit/Place.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Sprite.h"

namespace client::ui::kit {

Builder clipped(const Builder& builder, const Box& box) {
    // put leaves the sprite unscaled, so the clip size converted below is not scaled a second
    // time.
    auto& pane = builder.put(std::make_unique<engine::display::Sprite>(), at(box.x, box.y));
    pane.setClipRect(engine::display::Rectangle{0, 0, StagePixels::px(box.width), StagePixels::px(box.height)});
    return Builder(pane, builder.atlas(), builder.subscriptions(), Box{0, 0, box.width, box.height});
}

Builder clipped(const Builder& builder, const Area& area) { return clipped(builder, builder.box(area)); }

}  // namespace client::ui::kit
