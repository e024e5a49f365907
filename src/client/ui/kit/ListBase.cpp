/*
 * Runs the part of a list that does not depend on the record type: layout, row sizes, cell reuse
 * and scrolling. Rows start with one common size; the first call with measured lengths swaps in a
 * layout that knows each row's own. Sizes are kept in design pixels in the look and row size, and
 * converted to stage pixels for the layout and the scroll position.
 */
#include "client/ui/kit/ListBase.h"

#include <algorithm>

#include "client/ui/kit/Cell.h"
#include "client/ui/kit/MeasuredRows.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/ui/LinearLayout.h"

namespace client::ui::kit {

// A horizontal list takes its row height from the box. A vertical one takes the row width from the
// look, or the box's when that is 0: in a box 300 wide, rows are 300 wide.
ListBase::ListBase(Builder::Atlas atlas, const ListLook& look, Size box)
    : _atlas(std::move(atlas)),
      _look(look),
      _rowSize(look.horizontal ? Size{look.rowWidth, box.height}
                               : Size{look.rowWidth > 0 ? look.rowWidth : box.width, look.rowHeight}) {
    setItemRendererType<Cell>();
    auto layout = look.horizontal ? std::unique_ptr<engine::ui::LinearLayout>(new engine::ui::HorizontalLayout)
                                  : std::unique_ptr<engine::ui::LinearLayout>(new engine::ui::VerticalLayout);
    layout->gap = StagePixels::px(look.gap);
    setLayout(std::move(layout));
    setTypicalItemSize({StagePixels::px(_rowSize.width), StagePixels::px(_rowSize.height)});
    setSelectable(false);
    // A picture that arrives later redraws the flattened cells that show it.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] { redrawCells(); });
}

ListBase::~ListBase() = default;

Size ListBase::rowSize(int row) const {
    // A negative row, as an unassigned cell has, gets the common size, since it has no measured
    // length to read.
    if (!_measured || row < 0) return _rowSize;
    const float length = StagePixels::toDesign(_measured->length(static_cast<std::size_t>(row)));
    return _look.horizontal ? Size{length, _rowSize.height} : Size{_rowSize.width, length};
}

void ListBase::setRowLengths(const std::vector<float>& lengths) {
    if (!_measured) {
        auto layout = std::make_unique<MeasuredRows>(_look.horizontal, StagePixels::px(_look.gap));
        // The pointer is taken before the layout is moved into the list, which owns it from then
        // on; setting another layout later would leave _measured dangling.
        _measured = layout.get();
        setLayout(std::move(layout));
    }
    std::vector<float> stage;
    stage.reserve(lengths.size());
    for (const float length : lengths) stage.push_back(StagePixels::px(length));
    _measured->setLengths(std::move(stage));
    // After the first call the layout object stays the same and only its lengths change, so the
    // list must be told to lay out again.
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

Cell* ListBase::cellAt(int row) const { return dynamic_cast<Cell*>(rendererAt(row)); }

void ListBase::redrawCells() {
    if (!_look.flatten) return;
    for (engine::ui::IListItemRenderer* row : activeRenderers())
        if (auto* cell = dynamic_cast<Cell*>(row)) cell->flatten();
}

void ListBase::refill() {
    for (engine::ui::IListItemRenderer* row : activeRenderers())
        if (auto* cell = dynamic_cast<Cell*>(row)) cell->refill();
}

// Runs before the new rows are shown. With newIndexOf {-1, 0, 1}, the cell of row 0 is released
// with index -1, while the cells of rows 1 and 2 keep their content and become rows 0 and 1.
void ListBase::keepCells(const std::vector<int>& newIndexOf, const std::vector<engine::ui::ListItem>& items) {
    for (engine::ui::IListItemRenderer* row : activeRenderers()) {
        auto* cell = dynamic_cast<Cell*>(row);
        if (!cell) continue;
        const int old = cell->row();
        const int now = old >= 0 && static_cast<std::size_t>(old) < newIndexOf.size()
                            ? newIndexOf[static_cast<std::size_t>(old)]
                            : -1;
        if (now >= 0 && static_cast<std::size_t>(now) < items.size())
            cell->keepRow(items[static_cast<std::size_t>(now)], now);
        else
            cell->setIndex(-1);
    }
}

void ListBase::scrollTo(float distance) {
    // The limit is in stage pixels, so the distance is converted before the two are compared; a
    // distance past the end stops at the end.
    const float stage = StagePixels::px(distance);
    if (_look.horizontal)
        setHorizontalScrollPosition(std::min(stage, maxHorizontalScrollPosition()));
    else
        setVerticalScrollPosition(std::min(stage, maxVerticalScrollPosition()));
}

void ListBase::rowsReplaced() {
    // A negative delay keeps the scroll position, 0 goes to the top at once, and 200 goes there
    // after 200 milliseconds.
    if (_look.toTopAfterMs < 0) return;
    if (_look.toTopAfterMs == 0) return scrollToTop();
    _toTop.start(*this, _look.toTopAfterMs, [this] { scrollToTop(); });
}

void ListBase::scrollToTop() {
    if (_look.horizontal)
        setHorizontalScrollPosition(0);
    else
        setVerticalScrollPosition(0);
}

void ListBase::dispose() {
    // The delayed scroll captures this list, so it is cancelled before anything is torn down; the
    // icon pool is released next, ahead of the base class.
    _toTop.cancel();
    _pool.reset();
    engine::ui::List::dispose();
}

}  // namespace client::ui::kit
