#pragma once

#include <string>

#include "engine/core/NodeRef.h"
#include "engine/display/DisplayObject.h"

namespace client::ui::common::layerScrollController {

// One filed object inside a shared layer.
struct LayerObject {
    engine::core::NodeRef<engine::display::DisplayObject> displayObject;  // a child of its layer
    int elementIndex = 0;
    std::string layerName;
};

}  // namespace client::ui::common::layerScrollController
