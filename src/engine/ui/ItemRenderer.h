#pragma once

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Control.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/TapTracker.h"

namespace engine::ui {

class List;

// One visible row (or tile) of a list. The list recycles renderers: as the player scrolls, a
// renderer gets another item, index and selection, and redraws in draw() when
// INVALIDATION_FLAG_DATA or INVALIDATION_FLAG_SELECTED is set. A tap selects its item.
class ItemRenderer : public Control {
public:
    ItemRenderer();
    ~ItemRenderer() override;

    const ListItem& data() const { return data_; }
    template <class T>
    std::shared_ptr<const T> dataAs() const {
        return itemAs<T>(data_);
    }
    // -1 while it shows nothing.
    int index() const { return index_; }
    List* owner() const { return owner_.get(); }
    bool isSelected() const { return selected_; }

    float tapThreshold() const { return tap_.threshold(); }
    void setTapThreshold(float t) { tap_.setThreshold(t); }

private:
    friend class List;
    void assign(List& owner, const ListItem& data, int index, bool selected);
    void setSelected(bool selected);
    void onTouch(core::Event& e);

    ListItem data_;
    int index_ = -1;
    bool selected_ = false;
    core::NodeRef<List> owner_;
    TapTracker tap_;
    core::Subscriptions subscriptions_;
};

}  // namespace engine::ui
