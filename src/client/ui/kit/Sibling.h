#pragma once

#include <optional>

#include "client/ui/kit/Geometry.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
}

namespace client::ui::kit {

// What a place or an area is measured beside: an object of the same tree (read where it stands
// when the place is resolved, and gone when the object is) or a box in the builder's
// coordinates. Empty: the builder's box.
struct Sibling {
    // Implicit, so that a sibling is named as it is: `kit::rightOf(icon, 10)`.
    Sibling() = default;
    Sibling(const engine::display::DisplayObject& object);  // NOLINT(google-explicit-constructor)
    Sibling(const Box& siblingBox) : box(siblingBox) {}     // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return isObject || box.has_value(); }

    engine::core::NodeRef<engine::display::DisplayObject> object;
    bool isObject = false;
    std::optional<Box> box;
};

}  // namespace client::ui::kit
