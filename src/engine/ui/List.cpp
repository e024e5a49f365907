/*
 * Shows a collection through a small set of reused rows. Changes to data, layout or factory
 * invalidate; draw() then follows the selected item, measures a typical item if needed, sets the
 * content size and refills the rows. Scrolling goes straight to refreshRenderers(). Rows pass
 * between active_ and pool_ through obtainRenderer(), assign() and release(), and stay children of
 * the viewport in both.
 */
#include "engine/ui/List.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/ui/LinearLayout.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {

List::List() {
    auto vertical = std::make_unique<VerticalLayout>();
    vertical->crossAlign = Align::Justify;
    layout_ = std::move(vertical);
}

List::~List() = default;

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data_ == data) return;
    data_ = std::move(data);
    dataChanged_ = data_ ? data_->changed.connect([this] { invalidate(INVALIDATION_FLAG_DATA); }) : core::Connection{};
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setItemRendererFactory(RendererFactory factory) {
    if (!factory) {
        // Passed on empty, because a wrapper around an empty factory would look usable to the
        // checks on factory_.
        setRowFactory({});
        return;
    }
    setRowFactory([factory = std::move(factory)] {
        std::unique_ptr<ItemRenderer> made = factory();
        // Taken before the move below, which leaves `made` null.
        IListItemRenderer* row = made.get();
        return std::make_pair(std::unique_ptr<Control>(std::move(made)), row);
    });
}

void List::setRowFactory(RowFactory factory) {
    factory_ = std::move(factory);
    // Drops rows a caller has taken away, so that the loops below remove only those still in the
    // viewport.
    prune();
    for (const Row& r : active_) r.view->removeFromParent(true);
    for (const Row& r : pool_) r.view->removeFromParent(true);
    active_.clear();
    pool_.clear();
    // A measured size belonged to the old rows; draw() measures again. A given size stays.
    if (!typicalGiven_) typical_ = {};
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setLayout(std::unique_ptr<Layout> layout) {
    if (!layout) return;
    layout_ = std::move(layout);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void List::setTypicalItemSize(Size size) {
    typical_ = size;
    // A size with a side of 0 or less does not count as given, so passing {} goes back to
    // measuring.
    typicalGiven_ = size.width > 0 && size.height > 0;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void List::setSelectable(bool selectable) {
    selectable_ = selectable;
    if (!selectable) setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
    // Out of range clears the selection instead of clamping: with 5 items, 5 becomes -1.
    if (index < -1 || index >= static_cast<int>(itemCount())) index = -1;
    // -1 still passes, which setSelectable(false) relies on after turning the flag off.
    if (!selectable_ && index >= 0) return;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    selectedItem_ = index >= 0 ? data_->getItemAt(static_cast<std::size_t>(index)) : nullptr;
    prune();
    for (const Row& r : active_) r.row->setSelected(r.row->index() == selectedIndex_);
    // Last, so that a handler finds the index, the item and the rows already updated.
    dispatchEventWith(UiEventType::CHANGE);
}

void List::setSelectedItem(const ListItem& item) { setSelectedIndex(data_ ? data_->indexOf(item) : -1); }

// After the data changed, the selection stays on its item wherever it went, and is dropped
// when the item left.
void List::followSelectedItem() {
    if (!selectedItem_) return;
    const int index = data_ ? data_->indexOf(selectedItem_) : -1;
    // An item inserted before a selected item 2 moves the selection to 3, and CHANGE is raised
    // though the item is the same. The rows get their flags later, in assign().
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    if (index < 0) selectedItem_.reset();
    dispatchEventWith(UiEventType::CHANGE);
}

bool List::live(const Row& r) const {
    const Control* view = r.view.get();
    // The null test keeps a parentless view from matching when there is no viewport either.
    return view && !view->disposed() && view->parent() != nullptr && view->parent() == currentViewPort();
}

// Rows a caller took out of the viewport (or took away with it) are no longer ours to reuse.
void List::prune() {
    const auto gone = [this](const Row& r) { return !live(r); };
    std::erase_if(active_, gone);
    std::erase_if(pool_, gone);
}

std::size_t List::activeRendererCount() const {
    const auto isLive = [this](const Row& r) { return live(r); };
    // Counts live rows because a const method cannot prune().
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), isLive));
}

std::size_t List::pooledRendererCount() const {
    const auto isLive = [this](const Row& r) { return live(r); };
    return static_cast<std::size_t>(std::count_if(pool_.begin(), pool_.end(), isLive));
}

List::Row List::obtainRenderer() {
    if (!pool_.empty()) {
        Row r = pool_.back();
        pool_.pop_back();
        r.view->setVisible(true);
        return r;
    }
    auto [view, row] = factory_();
    ++created_;
    // The handle is made while `view` still owns the control; the next line gives it to the
    // viewport.
    Row r{core::NodeRef<Control>(view.get()), row};
    viewPort().addChild(std::move(view));
    r.row->setOwner(this);
    return r;
}

void List::release(const Row& r) {
    r.view->setVisible(false);
    r.row->setData(nullptr);
    r.row->setIndex(-1);
    r.row->setSelected(false);
    pool_.push_back(r);
}

void List::assign(const Row& r, const ListItem& data, int index) {
    r.row->setOwner(this);
    r.row->setIndex(index);
    r.row->setData(data);
    r.row->setSelected(index == selectedIndex_);
}

void List::measureTypicalItem() {
    if (typicalGiven_ || !factory_ || itemCount() == 0) return;
    prune();
    // Active rows are pooled first, so measuring makes a new row only when there is none to reuse.
    for (const Row& r : active_) release(r);
    active_.clear();
    const Row r = obtainRenderer();
    assign(r, data_->getItemAt(0), 0);
    r.view->validate();
    typical_ = {r.view->cWidth(), r.view->cHeight()};
    // Kept as the row of item 0; refreshRenderers() keeps it there or releases it if that item is
    // out of view.
    active_.push_back(r);
}

void List::draw() {
    // Before any assign(), which compares against selectedIndex_. The rows come last because they
    // need the viewport size and scroll position as Scroller::draw() leaves them.
    if (isInvalid(INVALIDATION_FLAG_DATA)) followSelectedItem();
    if (typical_.width <= 0 || typical_.height <= 0) measureTypicalItem();
    setContentSize(layout_->contentSize(itemCount(), typical_, viewPortSize()));
    Scroller::draw();
    refreshRenderers();
}

void List::scrolled() {
    if (isInitialized()) refreshRenderers();
}

void List::refreshRenderers() {
    prune();
    const std::size_t count = itemCount();
    if (!factory_ || count == 0 || typical_.width <= 0 || typical_.height <= 0) {
        for (const Row& r : active_) release(r);
        active_.clear();
        return;
    }
    const Size viewport = viewPortSize();
    const IndexRange range =
        layout_->visibleRange(count, typical_, viewport, horizontalScrollPosition(), verticalScrollPosition());
    // Rows whose item stays in view keep it; the others wait in the pool for new items.
    std::unordered_map<int, Row> kept;
    for (const Row& r : active_) {
        const int index = r.row->index();
        // A second row with the same index is released, so each item has one row.
        if (index >= 0 && range.contains(static_cast<std::size_t>(index)) && !kept.contains(index)) {
            kept.emplace(index, r);
        } else {
            release(r);
        }
    }
    active_.clear();
    // Going from [0, 5) to [1, 6), row 0 was released above and is now handed to item 5. Ascending
    // order keeps active_ sorted by index.
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const int index = static_cast<int>(i);
        const auto it = kept.find(index);
        const Row r = it != kept.end() ? it->second : obtainRenderer();
        // Kept rows are assigned too, since the data or selection at their index may have changed.
        assign(r, data_->getItemAt(i), index);
        const LayoutRect box = layout_->itemBounds(i, count, typical_, viewport);
        r.view->setPosition(box.x, box.y);
        // The box is the row as drawn; its own size is before its scale (mirrored or not).
        Control& view = *r.view;
        const float scaleX = std::fabs(view.scaleX());
        const float scaleY = std::fabs(view.scaleY());
        if (scaleX != 0 && scaleY != 0) view.setSize(box.width / scaleX, box.height / scaleY);
        active_.push_back(r);
    }
}

IListItemRenderer* List::rendererAt(int index) const {
    for (const Row& r : active_)
        if (live(r) && r.row->index() == index) return r.row;
    return nullptr;
}

std::vector<IListItemRenderer*> List::activeRenderers() const {
    std::vector<IListItemRenderer*> out;
    out.reserve(active_.size());
    for (const Row& r : active_)
        if (live(r)) out.push_back(r.row);
    return out;
}

Control* List::viewOf(const IListItemRenderer* row) const {
    for (const Row& r : active_)
        if (live(r) && r.row == row) return r.view.get();
    return nullptr;
}

void List::scrollToDisplayIndex(int index, double duration) {
    // Brings the typical size and viewport up to date before they are used for the target.
    validate();
    const std::size_t count = itemCount();
    if (index < 0 || static_cast<std::size_t>(index) >= count) return;
    const LayoutRect box = layout_->itemBounds(static_cast<std::size_t>(index), count, typical_, viewPortSize());
    float x = box.x;
    float y = box.y;
    // A paging layout shows the page that holds the item.
    if (layout_->pagesHorizontally() && actualWidth() > 0) x = std::floor(x / actualWidth()) * actualWidth();
    // With height 300, an item at y 700 is on page floor(2.33) = 2, so the scroll goes to 600.
    if (layout_->pagesVertically() && actualHeight() > 0) y = std::floor(y / actualHeight()) * actualHeight();
    scrollToPosition(x, y, duration);
}

}  // namespace engine::ui
