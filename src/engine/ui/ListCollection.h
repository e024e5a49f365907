#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace engine::ui {

// One item of a list: shared, read-only data of any type. Its identity is the pointer, so a
// selection follows the item, not its position.
using ListItem = std::shared_ptr<const void>;

template <class T>
std::shared_ptr<const T> itemAs(const ListItem& item) {
    return std::static_pointer_cast<const T>(item);
}

// The items a list shows, in order. Every change raises `changed`.
class ListCollection {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<ListItem> items) : items_(std::move(items)) {}

    std::size_t size() const { return items_.size(); }
    // Null past the end.
    const ListItem& getItemAt(std::size_t index) const;
    // -1 when the item is not in the collection.
    int indexOf(const ListItem& item) const;
    const std::vector<ListItem>& items() const { return items_; }

    void setItems(std::vector<ListItem> items);
    void addItem(ListItem item);
    void addItemAt(ListItem item, std::size_t index);
    void removeItemAt(std::size_t index);
    void replaceItemAt(ListItem item, std::size_t index);
    void removeAll();

    engine::core::Signal<> changed;

private:
    std::vector<ListItem> items_;
};

}  // namespace engine::ui
