/*
 * Keeps the content children in the scroller's viewport sprite and works out how large they are
 * together. Adding, removing or changing the layout only invalidates; draw() then places or
 * measures the children and hands the size to Scroller, which derives the scroll range from it.
 */
#include "engine/ui/ScrollContainer.h"

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

ScrollContainer::ScrollContainer() = default;
ScrollContainer::~ScrollContainer() = default;

display::DisplayObject* ScrollContainer::addContent(std::unique_ptr<display::DisplayObject> child, int index) {
    if (!child) return nullptr;
    // viewPort() makes a new sprite if the old one was taken away, whereas the const getters below
    // use currentViewPort() and report no content instead.
    display::Sprite& content = viewPort();
    display::DisplayObject& added =
        index < 0 ? content.addChild(std::move(child)) : content.addChildAt(std::move(child), index);
    invalidate(INVALIDATION_FLAG_LAYOUT);
    return &added;
}

std::unique_ptr<display::DisplayObject> ScrollContainer::removeContent(display::DisplayObject& child, bool dispose) {
    // Only direct children of the viewport count; a deeper descendant is left where it is.
    if (child.parent() != &viewPort()) return nullptr;
    invalidate(INVALIDATION_FLAG_LAYOUT);
    return viewPort().removeChild(child, dispose);
}

std::unique_ptr<display::DisplayObject> ScrollContainer::removeContentAt(int index, bool dispose) {
    display::DisplayObject* child = contentAt(index);
    // The qualified call runs this class's removal even when a subclass overrides removeContent.
    return child ? ScrollContainer::removeContent(*child, dispose) : nullptr;
}

void ScrollContainer::removeAllContent() {
    if (numContent() == 0) return;
    invalidate(INVALIDATION_FLAG_LAYOUT);
    viewPort().removeChildren(0, -1, true);
}

int ScrollContainer::numContent() const {
    const display::Sprite* content = currentViewPort();
    return content ? content->numChildren() : 0;
}

display::DisplayObject* ScrollContainer::contentAt(int index) const {
    const display::Sprite* content = currentViewPort();
    return content ? content->getChildAt(index) : nullptr;
}

void ScrollContainer::setLayout(std::unique_ptr<Layout> layout) {
    layout_ = std::move(layout);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollContainer::draw() {
    display::Sprite& content = viewPort();
    Size size;
    if (layout_) {
        size = layoutChildren(content, *layout_, viewPortSize());
    } else {
        // Controls settle their own size first, or the bounds below would be measured from stale
        // ones.
        for (int i = 0; i < content.numChildren(); ++i)
            if (auto* control = dynamic_cast<Control*>(content.getChildAt(i))) control->validate();
        const display::Rectangle b = content.boundsIn(&content);
        // The size counts from the origin: children spanning -20 to 300 give a width of 300.
        size = {std::max(0.0f, b.right()), std::max(0.0f, b.bottom())};
    }
    setContentSize(size);
    Scroller::draw();
}

}  // namespace engine::ui
