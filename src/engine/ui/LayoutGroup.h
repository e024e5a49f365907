#pragma once

#include <memory>

#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

// A control that places its children with a layout (each child at its own size: cWidth and
// cHeight), and takes the content's size unless given one.
class LayoutGroup : public Control {
public:
    LayoutGroup();

    void setLayout(std::unique_ptr<Layout> layout);
    Layout* layout() const { return layout_.get(); }
    // Lays the children out again at the next validation (after a child changed its size).
    void invalidateLayout() { invalidate(INVALIDATION_FLAG_LAYOUT); }

protected:
    void draw() override;

private:
    std::unique_ptr<Layout> layout_;
    core::Subscriptions subscriptions_;
};

// Validates the children that are controls (so their sizes are known), then places the
// children of a container with a layout; returns the content size.
Size layoutChildren(display::DisplayObjectContainer& container, const Layout& layout, Size viewport);

}  // namespace engine::ui
