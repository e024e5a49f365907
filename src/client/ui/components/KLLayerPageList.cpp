/*
 * A horizontal list in which each cell takes one page and only the cells around the current page
 * keep their content built. addCellAt() prepares a cell and hands it to the scroll container,
 * while _cells follows it by NodeRef. Scroll events reach onScroll(), which on a change of page
 * rebuilds the neighbourhood and then calls the page callback. _scrollWidth is both the page size
 * given to cells and the step used to jump to a page.
 */
#include "client/ui/components/KLLayerPageList.h"

#include <algorithm>

#include "engine/ui/TiledLayout.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::components {

// The scroller exists from the start, so cells can be added and pages jumped to before the list
// is on the stage.
KLLayerPageList::KLLayerPageList() {
    auto scroll = std::make_unique<engine::ui::ScrollContainer>();
    auto layout = std::make_unique<engine::ui::TiledRowsLayout>();
    layout->paging = engine::ui::TiledLayout::Paging::Horizontal;
    layout->horizontalAlign = engine::ui::Align::Start;
    layout->verticalAlign = engine::ui::Align::Start;
    scroll->setLayout(std::move(layout));
    scroll->setSnapToPages(true);
    scroll->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::ON);
    scroll->setVerticalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    scroll->setElasticSnapDuration(0.1);
    scroll->setPageThrowDuration(0.1);
    scroll->setSize(_scrollWidth, _scrollHeight);
    _scrollHook =
        scroll->addEventListener(engine::ui::UiEventType::SCROLL, [this](engine::core::Event&) { onScroll(); });
    _scroll = &addChild(std::move(scroll));
}

KLLayerPageList::~KLLayerPageList() = default;

void KLLayerPageList::setWidth(float w) {
    _scrollWidth = w;
    if (_scroll) _scroll->setSize(_scrollWidth, _scrollHeight);
}

void KLLayerPageList::setHeight(float h) {
    _scrollHeight = h;
    if (_scroll) _scroll->setSize(_scrollWidth, _scrollHeight);
}

void KLLayerPageList::resized() {
    // Waits until both dimensions are explicit, so a half-set size never reaches the scroller.
    if (!hasExplicitWidth() || !hasExplicitHeight()) return;
    _scrollWidth = explicitWidth();
    _scrollHeight = explicitHeight();
    if (_scroll) _scroll->setSize(_scrollWidth, _scrollHeight);
}

// References whose cell no longer exists are skipped, so the result can be shorter than _cells.
std::vector<KLLayerPageListRender*> KLLayerPageList::cells() const {
    std::vector<KLLayerPageListRender*> out;
    for (const auto& ref : _cells)
        if (auto* c = ref.get()) out.push_back(c);
    return out;
}

// Copies the page size as it is now into the cell, so the list's size should be set before cells
// are added.
void KLLayerPageList::setUp(KLLayerPageListRender& cell, int index) {
    cell.setIndex(index);
    cell.setClipRect(engine::display::Rectangle{0, 0, _scrollWidth, _scrollHeight});
    // Stripped pages draw nothing but still take a whole page of the row.
    cell.setSize(_scrollWidth, _scrollHeight);
    cell.setOwner(_scroll.get());
    cell.setOwnerWidth(_scrollWidth);
    cell.setOwnerHeight(_scrollHeight);
}

std::unique_ptr<KLLayerPageListRender> KLLayerPageList::addCell(std::unique_ptr<KLLayerPageListRender> cell) {
    return addCellAt(std::move(cell), -1);
}

std::unique_ptr<KLLayerPageListRender> KLLayerPageList::addCellAt(std::unique_ptr<KLLayerPageListRender> cell, int i) {
    // A refused cell is handed back to the caller, who still owns it; a null result means that the
    // list took it.
    if (!cell || cell->parent() || !_scroll) return cell;
    const int count = numCells();
    // With 3 cells, i = 1 inserts before the second, while -1 or 3 appends and gives the cell
    // index 3.
    const bool inside = i >= 0 && i < count;
    setUp(*cell, inside ? i : count);
    // The cell pointer is empty after the move, so the reference is made from what add() returns.
    auto* added = _scroll->add(std::move(cell), inside ? i : -1);
    _cells.insert(inside ? _cells.begin() + i : _cells.end(), engine::core::NodeRef<KLLayerPageListRender>(added));
    return nullptr;
}

void KLLayerPageList::setCellIndex(KLLayerPageListRender& cell, int i) {
    auto& port = _scroll->viewPort();
    if (cell.parent() != &port) return;
    const int count = port.numChildren();
    // An index out of range means the last place: with 4 children both -1 and 9 become 3.
    port.setChildIndex(cell, i >= 0 && i < count ? i : count - 1);
    // The new child order shows on screen only after the layout has run again.
    _scroll->invalidate(engine::ui::Control::INVALIDATION_FLAG_LAYOUT);
}

// Passes ownership back to the caller; a cell that isn't in this list gives null and changes
// nothing.
std::unique_ptr<KLLayerPageListRender> KLLayerPageList::removeCell(KLLayerPageListRender& cell) {
    auto it = std::find_if(_cells.begin(), _cells.end(), [&](const auto& ref) { return ref.get() == &cell; });
    if (it == _cells.end()) return nullptr;
    _cells.erase(it);
    auto taken = _scroll->removeContent(cell);
    if (!taken) return nullptr;
    // The container hands back the cell itself.
    return std::unique_ptr<KLLayerPageListRender>(static_cast<KLLayerPageListRender*>(taken.release()));
}

void KLLayerPageList::setQiYuCellInitState(int page) {
    page = std::max(page, 0);
    const auto all = cells();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        // Page 3 builds cells 2, 3 and 4 and strips the rest; page 0 builds just 0 and 1. Keeping
        // the neighbours built means that a swipe shows content at once.
        if (i >= page - 1 && i <= page + 1)
            all[static_cast<std::size_t>(i)]->createUIWidthData();
        else
            all[static_cast<std::size_t>(i)]->removeDisExceptData();
    }
}

void KLLayerPageList::scrollToPageIndex(int page) {
    // Pending changes are applied first, so the position is set against an up-to-date layout. Page
    // 2 at a width of 640 scrolls to 1280.
    _scroll->validate();
    _scroll->setHorizontalScrollPosition(static_cast<float>(page) * _scrollWidth);
}

void KLLayerPageList::onScroll() {
    const int page = _scroll->horizontalPageIndex();
    // Scroll events also come while the page stays the same; building and callback run only on a
    // change. The new index is stored before either runs.
    if (page == _horizontalPageIndex) return;
    _horizontalPageIndex = page;
    setQiYuCellInitState(page);
    if (_onScrollComplete) _onScrollComplete(page);
}

void KLLayerPageList::childrenFlatten() {
    for (auto* c : cells()) c->flatten();
}

void KLLayerPageList::dispose() {
    while (!_cells.empty()) {
        // A cell may already be gone, in which case only its reference is dropped.
        if (auto* c = _cells.back().get()) c->removeFromParent(true);
        _cells.pop_back();
    }
    // The handler captures this and uses _scroll, so it is cut before the scroller is removed.
    _scrollHook.disconnect();
    if (_scroll) _scroll->removeFromParent(true);
    _scroll.reset();
    _onScrollComplete = nullptr;
    VJBaseControl::dispose();
}

}  // namespace client::ui::components
