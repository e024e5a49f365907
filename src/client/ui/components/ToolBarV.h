#pragma once

#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {

// A vertical stack: each element goes below the previous one, a gap apart.
class ToolBarV : public engine::display::Sprite {
public:
    // The first element keeps its y; the gap applies to elements added afterwards.
    engine::display::DisplayObject& addElement(std::unique_ptr<engine::display::DisplayObject> element);
    int gap() const { return _gap; }
    void setGap(int gap) { _gap = gap; }

private:
    int _gap = 5;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _elements;
};

}  // namespace client::ui::components
