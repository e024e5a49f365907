/*
 * Places each new element under the latest one still parented to this bar, passing over those
 * removed since.
 */
#include "client/ui/components/ToolBarV.h"

namespace client::ui::components {

engine::display::DisplayObject& ToolBarV::addElement(std::unique_ptr<engine::display::DisplayObject> element) {
    engine::display::DisplayObject* previous = nullptr;
    for (auto it = _elements.rbegin(); it != _elements.rend() && !previous; ++it)
        if (auto* e = it->get(); e && e->parent() == this) previous = e;
    // A previous element at y 10, 40 high, and a gap of 5 give y 55.
    if (previous) element->setY(previous->y() + previous->cHeight() + static_cast<float>(_gap));
    auto& added = addChild(std::move(element));
    _elements.emplace_back(&added);
    return added;
}

}  // namespace client::ui::components
