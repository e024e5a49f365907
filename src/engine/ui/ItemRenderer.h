#pragma once

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Control.h"
#include "engine/ui/IListItemRenderer.h"
#include "engine/ui/TapTracker.h"

namespace engine::ui {

// The ready-made row: keeps what the list hands it and redraws in draw() when
// INVALIDATION_FLAG_DATA or INVALIDATION_FLAG_SELECTED is set. A tap selects its item.
class ItemRenderer : public Control, public IListItemRenderer {
public:
    ItemRenderer();
    ~ItemRenderer() override;

    const ListItem& data() const override { return data_; }
    void setData(const ListItem& data) override;
    template <class T>
    std::shared_ptr<const T> dataAs() const {
        return itemAs<T>(data_);
    }
    int index() const override { return index_; }
    void setIndex(int index) override;
    List* owner() const override { return owner_.get(); }
    void setOwner(List* owner) override;
    bool isSelected() const override { return selected_; }
    void setSelected(bool selected) override;

    float tapThreshold() const { return tap_.threshold(); }
    void setTapThreshold(float t) { tap_.setThreshold(t); }

private:
    void onTouch(core::Event& e);

    ListItem data_;
    int index_ = -1;
    bool selected_ = false;
    core::NodeRef<List> owner_;
    TapTracker tap_;
    core::Subscriptions subscriptions_;
};

}  // namespace engine::ui
