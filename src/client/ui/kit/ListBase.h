#pragma once

#include <memory>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/PageTimer.h"
#include "engine/ui/List.h"

namespace client::ui::kit {

class Cell;
class MeasuredRows;

// The untyped half of a typed list (List<Row>): a scrolled engine list of Cells that makes
// only the cells in view and hands them to new rows as the player scrolls, the icon pool of
// every icon its cells show (released with the list) and the row layout.
class ListBase : public engine::ui::List {
public:
    ListBase(Builder::Atlas atlas, const ListLook& look, Size box);
    ~ListBase() override;

    const ListLook& look() const { return _look; }
    const Builder::Atlas& atlas() const { return _atlas; }
    int poolId() const { return _pool.id(); }
    // The rows' size in design pixels (the typical row's, in a list of measured rows), and
    // one row's own.
    Size rowSize() const { return _rowSize; }
    Size rowSize(int row) const;
    // Whether each row has a length of its own (measured from its record).
    bool measured() const { return _measured != nullptr; }
    // The cell showing the row, null when the row is not in view.
    Cell* cellAt(int row) const;

    // Builds the rows in view again from their records (after a change they read, such as
    // which row is chosen), keeping the scroll position.
    void refill();
    // Scrolls the rows a distance (design pixels) along the list from their start, at most as
    // far as they scroll.
    void scrollTo(float distance);
    // Builds the row into the cell (the cell is empty).
    virtual void fillCell(Cell& cell, const engine::ui::ListItem& item) = 0;

    void dispose() override;

protected:
    // Gives each row its own length along the run (design pixels), one per row in order.
    void setRowLengths(const std::vector<float>& lengths);
    // New rows were set: back to the top when the look says so.
    void rowsReplaced();
    // Before new rows are shown: each cell in view whose row stays (its new index in
    // newIndexOf, by old index; -1 for a row that goes) keeps its build under the row's new
    // item, and the others are left to be filled again.
    void keepCells(const std::vector<int>& newIndexOf, const std::vector<engine::ui::ListItem>& items);

private:
    void redrawCells();
    void scrollToTop();

    Builder::Atlas _atlas;
    ListLook _look;
    Size _rowSize;
    MeasuredRows* _measured = nullptr;  // the list's layout, while its rows are measured
    ::client::common::image::ResTexturePool::Handle _pool;
    PageTimer _toTop;
};

}  // namespace client::ui::kit
