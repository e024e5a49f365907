#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Point.h"

namespace engine::display {
class DisplayObject;
}

namespace client::ui::common::layerScrollController {

class LayerScrollContainer;

// What a layered scroll container needs of an element: its position, its ordered layer names,
// and the objects it filed under each of them, which the container takes into its own layers.
class ILayerElement {
public:
    virtual ~ILayerElement() = default;

    // Read once, when the element is added.
    virtual engine::display::Point position() const = 0;
    virtual const std::vector<std::string>& getLayerNames() = 0;
    // The objects filed under the name, in filing order; null for a name the element lacks.
    virtual std::optional<std::vector<engine::display::DisplayObject*>> getChildrenByName(std::string_view name) = 0;
    // Files an object under a layer name; a name the element lacks drops it (null comes back).
    virtual engine::display::DisplayObject* addChildToLayer(std::unique_ptr<engine::display::DisplayObject> object,
                                                            std::string_view name) = 0;
    // Hands the container the objects filed under the name that it does not hold yet.
    virtual std::vector<std::unique_ptr<engine::display::DisplayObject>> takeChildrenByName(std::string_view name) = 0;
    // Objects a container took off the screen without disposing them come back to the element.
    virtual void giveBackChildren(std::string_view name,
                                  std::vector<std::unique_ptr<engine::display::DisplayObject>> objects) = 0;
    virtual LayerScrollContainer* layerScrollContainer() const = 0;
    virtual void setLayerScrollContainer(LayerScrollContainer* container) = 0;
    virtual void dispose() = 0;
};

}  // namespace client::ui::common::layerScrollController
