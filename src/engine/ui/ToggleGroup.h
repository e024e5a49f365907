#pragma once

#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::ui {

class ToggleButton;

// Toggles of which at most one is selected (exactly one while selection is required and the
// group is not empty). Selecting one deselects the others; "change" is raised when the
// selected index changes. The group refers to its items; it does not own them.
class ToggleGroup : public core::EventDispatcher {
public:
    ToggleGroup();
    ~ToggleGroup() override;

    void addItem(ToggleButton& item);
    void removeItem(ToggleButton& item);
    void removeAllItems();
    std::size_t numItems() const { return items_.size(); }
    ToggleButton* getItemAt(std::size_t index) const;
    int getItemIndex(const ToggleButton& item) const;

    // -1 when nothing is selected.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    ToggleButton* selectedItem() const;
    void setSelectedItem(ToggleButton* item);

    bool isSelectionRequired() const { return required_; }
    void setSelectionRequired(bool required);

private:
    friend class ToggleButton;
    void onItemChange(ToggleButton& item);
    void prune();

    struct Item {
        core::NodeRef<ToggleButton> ref;
        core::Connection change;
    };
    std::vector<Item> items_;
    int selectedIndex_ = -1;
    bool required_ = true;
    bool updating_ = false;
};

}  // namespace engine::ui
