#pragma once

#include <memory>
#include <string_view>

#include "client/ui/kit/Builder.h"
#include "engine/display/Sprite.h"

namespace client::ui::common::layerScrollController {
class LayerElementBase;
}

namespace client::ui::kit {

// Builds the parts of a layered list element (the rows a layered scroll list batches layer by
// layer) with a builder over the element's box: what the builder makes waits in a container
// of its own until `file(layer)` files everything built since the last filing under that
// layer of the element, in the order it was built.
class LayerParts {
public:
    LayerParts(common::layerScrollController::LayerElementBase& element, Builder::Atlas atlas,
               engine::core::Subscriptions& subscriptions, const Size& size);
    ~LayerParts();
    LayerParts(const LayerParts&) = delete;
    LayerParts& operator=(const LayerParts&) = delete;

    const Builder& build() const { return _builder; }
    const Builder* operator->() const { return &_builder; }
    void file(std::string_view layer);

private:
    common::layerScrollController::LayerElementBase& _element;
    std::unique_ptr<engine::display::Sprite> _waiting;
    Builder _builder;
};

}  // namespace client::ui::kit
