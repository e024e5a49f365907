/*
 * Keeps its buttons to one selection by listening to their change events and setting their flags
 * in return. A button's own change arrives in onItemChange, which passes it to setSelectedIndex,
 * the same path that code takes; updating_ keeps the group from reacting to changes it causes
 * itself. Items are held by handle, and prune drops those that no longer resolve.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/ToggleButton.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {

ToggleGroup::ToggleGroup() = default;

ToggleGroup::~ToggleGroup() {
    // Items outlive the group: they must not keep a handle that resolves to something else.
    for (auto& it : items_)
        if (auto* b = it.ref.get()) b->group_.reset();
}

void ToggleGroup::prune() {
    std::erase_if(items_, [](const Item& it) { return !it.ref; });
}

int ToggleGroup::getItemIndex(const ToggleButton& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].ref.get() == &item) return static_cast<int>(i);
    return -1;
}

ToggleButton* ToggleGroup::getItemAt(std::size_t index) const {
    return index < items_.size() ? items_[index].ref.get() : nullptr;
}

void ToggleGroup::addItem(ToggleButton& item) {
    if (getItemIndex(item) >= 0) return;
    if (auto* old = item.group_.get(); old && old != this) old->removeItem(item);
    prune();
    item.group_ = this;
    Item entry{core::NodeRef<ToggleButton>(item), {}};
    entry.change = item.addEventListener(UiEventType::CHANGE, [this, ref = entry.ref](core::Event&) {
        if (auto* b = ref.get()) onItemChange(*b);
    });
    items_.push_back(std::move(entry));
    // A button that arrives selected takes the selection over from the current one.
    if (item.isSelected()) {
        setSelectedItem(&item);
    } else if (required_ && selectedIndex_ < 0) {
        // The first button to join an empty group lands here: size 1 gives index 0.
        setSelectedIndex(static_cast<int>(items_.size()) - 1);
    }
}

void ToggleGroup::removeItem(ToggleButton& item) {
    const int index = getItemIndex(item);
    if (index < 0) return;
    items_.erase(items_.begin() + index);
    item.group_.reset();
    prune();
    if (index == selectedIndex_) {
        // Cleared first so that setSelectedIndex(0) counts as a change even when the removed
        // button was itself at index 0.
        selectedIndex_ = -1;
        if (required_ && !items_.empty()) {
            setSelectedIndex(0);
        } else {
            dispatchEventWith(UiEventType::CHANGE);
        }
    } else if (index < selectedIndex_) {
        // Later items moved down one place: with 3 selected, removing item 1 leaves the same
        // button selected at 2.
        --selectedIndex_;
    }
}

void ToggleGroup::removeAllItems() {
    for (auto& it : items_)
        if (auto* b = it.ref.get()) b->group_.reset();
    items_.clear();
    if (selectedIndex_ != -1) {
        selectedIndex_ = -1;
        dispatchEventWith(UiEventType::CHANGE);
    }
}

ToggleButton* ToggleGroup::selectedItem() const {
    return selectedIndex_ >= 0 ? getItemAt(static_cast<std::size_t>(selectedIndex_)) : nullptr;
}

// A button outside the group has index -1 and so acts like null.
void ToggleGroup::setSelectedItem(ToggleButton* item) { setSelectedIndex(item ? getItemIndex(*item) : -1); }

void ToggleGroup::setSelectedIndex(int index) {
    prune();
    const int count = static_cast<int>(items_.size());
    if (index < -1 || index >= count) return;
    if (index == -1 && required_ && count > 0) return;
    const bool changed = index != selectedIndex_;
    // Stored before the buttons are set, so their change listeners already read the new index from
    // the group.
    selectedIndex_ = index;
    updating_ = true;
    // A toggle's own listeners may take items out meanwhile: the length is read again each step.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (auto* b = items_[i].ref.get()) b->setSelected(static_cast<int>(i) == index);
    updating_ = false;
    if (changed) dispatchEventWith(UiEventType::CHANGE);
}

void ToggleGroup::setSelectionRequired(bool required) {
    required_ = required;
    if (required_ && selectedIndex_ < 0 && !items_.empty()) setSelectedIndex(0);
}

void ToggleGroup::onItemChange(ToggleButton& item) {
    if (updating_) return;
    const int index = getItemIndex(item);
    if (item.isSelected()) {
        setSelectedIndex(index);
    } else if (index == selectedIndex_) {
        if (required_) {
            // This comes back into onItemChange with the button selected and sets the same index,
            // so the group raises no change.
            item.setSelected(true);  // the last selection cannot be taken away
        } else {
            setSelectedIndex(-1);
        }
    }
}

}  // namespace engine::ui
