/*
 * Measures the children of a container, hands their sizes to a Layout, and writes the rectangles
 * back as positions and, for stretched controls, explicit sizes. LayoutGroup::draw() passes its
 * explicit size as the viewport and takes the content size that comes back. Setting a layout, or
 * adding or removing a direct child, only invalidates; the placing waits for draw().
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>
#include <vector>

#include "engine/display/EventType.h"

namespace engine::ui {

Size layoutChildren(display::DisplayObjectContainer& container, const Layout& layout, Size viewport) {
    std::vector<Size> sizes;
    sizes.reserve(static_cast<std::size_t>(container.numChildren()));
    for (int i = 0; i < container.numChildren(); ++i) {
        display::DisplayObject* child = container.getChildAt(i);
        if (auto* control = dynamic_cast<Control*>(child)) control->validate();
        // One entry per child, in child order: the second loop finds sizes and rects by child
        // index, so no child may be skipped here.
        sizes.push_back({child->cWidth(), child->cHeight()});
    }
    std::vector<LayoutRect> rects;
    const Size content = layout.arrange(sizes, viewport, rects);
    for (int i = 0; i < container.numChildren(); ++i) {
        const LayoutRect& r = rects[static_cast<std::size_t>(i)];
        display::DisplayObject* child = container.getChildAt(i);
        child->setPosition(r.x, r.y);
        // A justified control takes the width (or height) it is given, as drawn: its own size
        // is before its scale (mirrored or not).
        if (auto* control = dynamic_cast<Control*>(child)) {
            const Size& measured = sizes[static_cast<std::size_t>(i)];
            const float scaleX = std::fabs(control->scaleX());
            const float scaleY = std::fabs(control->scaleY());
            // Only a changed side is fixed. Measured 100 wide, given 200 at scale -0.5, the
            // control gets 400, drawn as 200. A zero scale is left out of the division.
            if (r.width != measured.width && scaleX != 0) control->setExplicitWidth(r.width / scaleX);
            if (r.height != measured.height && scaleY != 0) control->setExplicitHeight(r.height / scaleY);
        }
    }
    return content;
}

LayoutGroup::LayoutGroup() {
    // A child added or removed changes the layout.
    const auto onChildChange = [this](core::Event& e) {
        auto* target = dynamic_cast<display::DisplayObject*>(e.target());
        // The parent test leaves out deeper descendants and the group itself.
        if (target && target->parent() == this) invalidate(INVALIDATION_FLAG_LAYOUT);
    };
    subscriptions_ += addEventListener(display::EventType::ADDED, onChildChange);
    subscriptions_ += addEventListener(display::EventType::REMOVED, onChildChange);
}

void LayoutGroup::setLayout(std::unique_ptr<Layout> layout) {
    layout_ = std::move(layout);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void LayoutGroup::draw() {
    if (!layout_) {
        // The children's bounds, not the control's own size joined to them.
        const display::Rectangle b = Sprite::boundsIn(this);  // NOLINT(bugprone-parent-virtual-call)
        // Right and bottom edges, not width and height: children spanning x 10 to 60 make the
        // group 60 wide.
        setSizeInternal(b.right(), b.bottom());
        return;
    }
    const Size viewport{hasExplicitWidth() ? explicitWidth() : 0, hasExplicitHeight() ? explicitHeight() : 0};
    const Size content = layoutChildren(*this, *layout_, viewport);
    setSizeInternal(content.width, content.height);
}

}  // namespace engine::ui
