/*
 * Stacks elements by a running offset: with a stage gap of 5, heights 40 and 60 put the third at
 * 110.
 */
#include "client/ui/kit/LayerColumn.h"

#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit {

LayerColumn::LayerColumn(common::layerScrollController::LayerScrollContainer& list, float gap)
    : _list(list), _gap(StagePixels::px(gap)) {}

void LayerColumn::place(common::layerScrollController::LayerElementBase& element) {
    element.setPosition(0, _y);
    _y += element.renderHeight() + _gap;
}

}  // namespace client::ui::kit
