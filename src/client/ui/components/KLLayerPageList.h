#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/ui/components/KLLayerPageListRender.h"
#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::components {

// Full-size pages side by side that the player swipes one at a time; a swipe ends snapped to a
// page. Only the current page and its two neighbours are built: the other cells keep their data
// and free their display objects. The screen hears of every page change.
class KLLayerPageList : public VJBaseControl {
public:
    KLLayerPageList();
    ~KLLayerPageList() override;

    // The page size: the scroller's size and every cell's clip rectangle.
    void setWidth(float w) override;
    void setHeight(float h) override;
    void setOnScrollComplete(std::function<void(int)> fn) { _onScrollComplete = std::move(fn); }
    std::vector<KLLayerPageListRender*> cells() const;
    int numCells() const { return static_cast<int>(_cells.size()); }

    // Appends a cell with the next index; a cell already in a list is refused (returned).
    std::unique_ptr<KLLayerPageListRender> addCell(std::unique_ptr<KLLayerPageListRender> cell);
    // Inserts at page position i (0 <= i < numCells), keeping the other cells' indexes; any
    // other i appends.
    std::unique_ptr<KLLayerPageListRender> addCellAt(std::unique_ptr<KLLayerPageListRender> cell, int i);
    // Moves the cell among the scroller's children only (out of range: to the last place).
    void setCellIndex(KLLayerPageListRender& cell, int i);
    // Takes the cell out, undisposed, and hands it back; null when it is not in the list.
    std::unique_ptr<KLLayerPageListRender> removeCell(KLLayerPageListRender& cell);
    // Builds pages p - 1, p and p + 1 and strips the others, in page order.
    void setQiYuCellInitState(int page);
    // Jumps to a page at once.
    void scrollToPageIndex(int page);
    void childrenFlatten();
    int horizontalPageIndex() const { return _horizontalPageIndex; }
    engine::ui::ScrollContainer& scroller() { return *_scroll; }

    void dispose() override;

protected:
    // A size given to the list as a control's (a kit builder's fit) is the page size too.
    void resized() override;

private:
    void setUp(KLLayerPageListRender& cell, int index);
    void onScroll();

    engine::core::NodeRef<engine::ui::ScrollContainer> _scroll;  // our only child
    std::vector<engine::core::NodeRef<KLLayerPageListRender>> _cells;
    float _scrollWidth = 100;
    float _scrollHeight = 100;
    std::function<void(int)> _onScrollComplete;
    int _horizontalPageIndex = 0;
    engine::core::Connection _scrollHook;
};

}  // namespace client::ui::components
