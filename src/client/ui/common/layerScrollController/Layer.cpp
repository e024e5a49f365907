/*
 * Collects the display objects of many elements in one sprite and records which element index each
 * came from. The records let removeElement pull out one element's objects, and its renumbering
 * keeps the indices in step with the container's list.
 */
#include "client/ui/common/layerScrollController/Layer.h"

#include <algorithm>

namespace client::ui::common::layerScrollController {

void Layer::addObject(std::unique_ptr<engine::display::DisplayObject> object, int elementIndex) {
    auto& added = addChild(std::move(object));
    _vecObjs.push_back(
        LayerObject{engine::core::NodeRef<engine::display::DisplayObject>(&added), elementIndex, _layerName});
    if (_scrollFlatten) flatten();
}

std::vector<std::unique_ptr<engine::display::DisplayObject>> Layer::removeElement(int elementIndex, bool dispose) {
    std::vector<std::unique_ptr<engine::display::DisplayObject>> taken;
    for (auto& record : _vecObjs) {
        if (record.elementIndex != elementIndex) continue;
        // An object that is gone or has moved to another parent is skipped here, though its record
        // is still erased below.
        if (auto* o = record.displayObject.get(); o && o->parent() == this)
            if (auto back = removeChild(*o, dispose)) taken.push_back(std::move(back));
    }
    std::erase_if(_vecObjs, [&](const LayerObject& r) { return r.elementIndex == elementIndex; });
    // With elements 0, 1 and 2, removing 1 turns the records of 2 into 1.
    for (auto& record : _vecObjs)
        if (record.elementIndex > elementIndex) --record.elementIndex;
    return taken;
}

void Layer::flattenLayer() {
    _scrollFlatten = true;
    flatten();
}

void Layer::dispose() {
    removeChildren(0, -1, true);
    _vecObjs.clear();
    engine::display::Sprite::dispose();
}

}  // namespace client::ui::common::layerScrollController
