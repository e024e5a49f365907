/*
 * Keeps a button's selected flag and announces its changes, which is how its group learns of them.
 */
#include "engine/ui/ToggleButton.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {

ToggleButton::ToggleButton() = default;

ToggleButton::~ToggleButton() {
    if (auto* g = group_.get()) g->removeItem(*this);
}

void ToggleButton::setSelected(bool selected) {
    // Ends the exchange with the group, which answers a change by setting its buttons again.
    if (selected_ == selected) return;
    selected_ = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
    refreshState();
    dispatchEventWith(UiEventType::CHANGE);
}

void ToggleButton::setToggleGroup(ToggleGroup* group) {
    ToggleGroup* current = group_.get();
    if (current == group) return;
    if (current) current->removeItem(*this);
    // addItem and removeItem write group_, so it is not set here.
    if (group) group->addItem(*this);
}

void ToggleButton::trigger() {
    // The triggered listeners see the selection as the tap left it.
    if (toggle_) {
        ToggleGroup* g = group_.get();
        if (!(selected_ && g && g->isSelectionRequired())) setSelected(!selected_);
    }
    Button::trigger();
}

}  // namespace engine::ui
