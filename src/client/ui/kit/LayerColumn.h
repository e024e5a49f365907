#pragma once

#include <memory>

#include "client/ui/common/layerScrollController/LayerElementBase.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"

namespace client::ui::kit {

// Adds the elements of a layered scroll list one under another from its top, `gap` design
// pixels apart, each by the size it has in the list.
class LayerColumn {
public:
    LayerColumn(common::layerScrollController::LayerScrollContainer& list, float gap);

    template <class T>
    T& add(std::unique_ptr<T> element) {
        place(*element);
        return _list.addElement(std::move(element));
    }

private:
    void place(common::layerScrollController::LayerElementBase& element);

    common::layerScrollController::LayerScrollContainer& _list;
    float _gap;
    float _y = 0;
};

}  // namespace client::ui::kit
