/*
 * Gathers built parts in a separate sprite and moves them into a layer of the element when told
 * to.
 */
#include "client/ui/kit/LayerParts.h"

#include "client/ui/common/layerScrollController/LayerElementBase.h"
#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit {

// The builder works on the waiting sprite, so _waiting has to stay declared before _builder.
LayerParts::LayerParts(common::layerScrollController::LayerElementBase& element, Builder::Atlas atlas,
                       engine::core::Subscriptions& subscriptions, const Size& size)
    : _element(element),
      _waiting(std::make_unique<engine::display::Sprite>()),
      _builder(*_waiting, std::move(atlas), subscriptions, {0, 0, size.width, size.height}) {
    // The element's size in its list is the box's.
    element.setRenderSize(StagePixels::px(size.width), StagePixels::px(size.height));
}

LayerParts::~LayerParts() = default;

// Taking the first child each time keeps the build order and leaves the sprite empty for the next
// layer.
void LayerParts::file(std::string_view layer) {
    while (_waiting->numChildren() > 0) _element.addChildToLayer(_waiting->removeChildAt(0), layer);
}

}  // namespace client::ui::kit
