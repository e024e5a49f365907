#pragma once

#include <memory>

#include "client/ui/components/KLCell.h"
#include "client/ui/data/crew/FuseMaterial.h"

namespace engine::core {
class EventDispatcher;
}
namespace engine::display {
class DisplayObject;
}

// The cells of fusion materials, shared by the crew and the skill fusion pages.
namespace client::ui::components::fuseMaterialCell {

// The icon cell of a material by its kind (crew head, skill, equipment, item or engraving); null
// for a locked slot. Items and engravings carry their count badge, the others only with
// countOnAll.
std::unique_ptr<KLCell> make(const data::crew::FuseMaterial& material, int poolId, float skillScale, bool countOnAll);

// Whether a touch's target lies within the object.
bool within(const engine::display::DisplayObject& object, const engine::core::EventDispatcher* target);

}  // namespace client::ui::components::fuseMaterialCell
