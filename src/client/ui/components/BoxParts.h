#pragma once

#include <memory>
#include <string_view>

#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::components::boxparts {

// The box picture at the layout scale, added to the owner; null when the atlas lacks it.
engine::display::DisplayObject* addBox(engine::display::DisplayObjectContainer& owner,
                                       const std::shared_ptr<const engine::display::TextureAtlas>& atlas,
                                       std::string_view region);
// The mark at the layout scale, centred on the box (offsets cut to whole pixels and halved down).
std::unique_ptr<engine::display::DisplayObject> makeMark(
    const std::shared_ptr<const engine::display::TextureAtlas>& atlas, std::string_view region,
    const engine::display::DisplayObject* box);
// Half of a length cut to whole pixels, rounded down.
float halfDown(float length);
// The width both boxes report: 70 design pixels of box and 10 of gap plus the label.
float widthWith(const engine::display::DisplayObject* box, const engine::display::TextField* label);
float heightOf(const engine::display::DisplayObject* box);

}  // namespace client::ui::components::boxparts
