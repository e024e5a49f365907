/*
 * A list row that holds its item, index, owner and selection, and turns a tap into a choice in the
 * owning list. Setters ignore an unchanged value, so handing a row the same data again costs no
 * redraw.
 */
#include "engine/ui/ItemRenderer.h"

#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/List.h"

namespace engine::ui {

ItemRenderer::ItemRenderer() {
    subscriptions_ += addEventListener(display::EventType::TOUCH, [this](core::Event& e) { onTouch(e); });
    subscriptions_ += addEventListener(display::EventType::REMOVED_FROM_STAGE, [this](core::Event&) { tap_.cancel(); });
}

ItemRenderer::~ItemRenderer() = default;

void ItemRenderer::setData(const ListItem& data) {
    if (data_ == data) return;
    data_ = data;
    // A row can be given another item under a resting finger; the touch began on the old item and
    // must not choose the new one.
    tap_.cancel();
    invalidate(INVALIDATION_FLAG_DATA);
}

void ItemRenderer::setIndex(int index) {
    if (index_ == index) return;
    index_ = index;
    tap_.cancel();
    invalidate(INVALIDATION_FLAG_DATA);
}

void ItemRenderer::setOwner(List* owner) {
    if (owner_.get() == owner) return;
    owner_ = owner;
    invalidate(INVALIDATION_FLAG_DATA);
}

void ItemRenderer::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
}

void ItemRenderer::onTouch(core::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event || !isEnabled()) return;
    if (tap_.handle(*event, *this) != TapTracker::Result::Tap) return;
    // A row without an owner ignores the tap. The row does not mark itself here: its look changes
    // only when setSelected() is called.
    List* list = owner_.get();
    // A tap at the end of a drag of the list is no choice.
    if (list && list->isSelectable() && !list->isScrolling()) list->setSelectedIndex(index_);
}

}  // namespace engine::ui
