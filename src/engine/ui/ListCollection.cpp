/*
 * Holds the items in order and raises `changed` after an edit is in place, so listeners read the
 * new contents. An index past the end makes removing or replacing do nothing, without a signal.
 */
#include "engine/ui/ListCollection.h"

#include <algorithm>

namespace engine::ui {

const ListItem& ListCollection::getItemAt(std::size_t index) const {
    // A bad index is answered with no item: nothing thrown may reach the frame loop.
    static const ListItem NONE;
    return index < items_.size() ? items_[index] : NONE;
}

int ListCollection::indexOf(const ListItem& item) const {
    // Null is never found, even if the collection holds a null entry.
    if (!item) return -1;
    // The first match wins: an item held at 1 and 4 answers 1.
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ListCollection::setItems(std::vector<ListItem> items) {
    items_ = std::move(items);
    changed.emit();
}

void ListCollection::addItem(ListItem item) {
    items_.push_back(std::move(item));
    changed.emit();
}

void ListCollection::addItemAt(ListItem item, std::size_t index) {
    // Past the end means append: index 9 among 3 items inserts at 3.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), std::move(item));
    changed.emit();
}

void ListCollection::removeItemAt(std::size_t index) {
    if (index >= items_.size()) return;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    changed.emit();
}

void ListCollection::replaceItemAt(ListItem item, std::size_t index) {
    if (index >= items_.size()) return;
    items_[index] = std::move(item);
    changed.emit();
}

void ListCollection::removeAll() {
    if (items_.empty()) return;
    items_.clear();
    changed.emit();
}

}  // namespace engine::ui
