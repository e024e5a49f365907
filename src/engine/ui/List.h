#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/ItemRenderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/Scroller.h"

namespace engine::ui {

// A scrolled list of items drawn by item renderers. Only the items in view have a renderer:
// scrolling hands renderers that leave the view to items that enter it (a few wait hidden when
// the view holds one row less), so a list of any length holds about one screenful of them. All items take the typical
// item size (given, or measured from a renderer of the first item). Raises "change" when the selection changes.
class List : public Scroller {
public:
    using RendererFactory = std::function<std::unique_ptr<ItemRenderer>()>;
    // A row made by a factory: the control to show and its row contract (the same object).
    // The row pointer is used only while the view's handle resolves.
    struct Row {
        core::NodeRef<Control> view;
        IListItemRenderer* row = nullptr;
    };

    List();
    ~List() override;

    void setDataProvider(std::shared_ptr<ListCollection> data);
    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setItemRendererFactory(RendererFactory factory);
    // Rows of a class that is a Control and implements IListItemRenderer, made with no argument.
    template <class T>
    void setItemRendererType() {
        static_assert(std::is_base_of_v<Control, T> && std::is_base_of_v<IListItemRenderer, T>);
        setRowFactory([] {
            auto made = std::make_unique<T>();
            IListItemRenderer* row = made.get();
            return std::make_pair(std::unique_ptr<Control>(std::move(made)), row);
        });
    }
    // Vertical by default.
    void setLayout(std::unique_ptr<Layout> layout);
    Layout& layout() const { return *layout_; }
    void setTypicalItemSize(Size size);
    Size typicalItemSize() const { return typical_; }

    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    ListItem selectedItem() const { return selectedItem_; }
    void setSelectedItem(const ListItem& item);

    // Scrolls so that the item is in view at the start of the viewport (clamped to the range).
    void scrollToDisplayIndex(int index, double duration = 0);

    // The renderers showing items now, those waiting hidden, and how many were ever made.
    std::size_t activeRendererCount() const;
    std::size_t pooledRendererCount() const;
    std::size_t renderersCreated() const { return created_; }
    // The row showing an item, null when the item is not in view.
    IListItemRenderer* rendererAt(int index) const;
    // The rows in view, by index.
    std::vector<IListItemRenderer*> activeRenderers() const;
    Control* viewOf(const IListItemRenderer* row) const;

protected:
    void draw() override;
    void scrolled() override;

private:
    using RowFactory = std::function<std::pair<std::unique_ptr<Control>, IListItemRenderer*>()>;
    void setRowFactory(RowFactory factory);
    void assign(const Row& r, const ListItem& data, int index);
    void measureTypicalItem();
    void refreshRenderers();
    Row obtainRenderer();
    void release(const Row& r);
    void followSelectedItem();
    // A row is ours while it stands in the viewport; a caller may have taken it away.
    bool live(const Row& r) const;
    void prune();
    std::size_t itemCount() const { return data_ ? data_->size() : 0; }

    std::shared_ptr<ListCollection> data_;
    RowFactory factory_;
    std::unique_ptr<Layout> layout_;
    Size typical_;
    bool typicalGiven_ = false;
    bool selectable_ = true;
    int selectedIndex_ = -1;
    ListItem selectedItem_;
    std::vector<Row> active_;  // children of the viewport, by index order
    std::vector<Row> pool_;    // hidden, waiting for an item
    std::size_t created_ = 0;
    core::Connection dataChanged_;
    core::Subscriptions subscriptions_;
};

}  // namespace engine::ui
