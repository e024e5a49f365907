#pragma once

#include "client/ui/kit/Geometry.h"

namespace client::ui::kit {

// How a grid cuts its box, in design pixels. A cell size of 0 on an axis cuts the box evenly
// into the columns (or rows) given; a cell height of 0 with no rows given makes square cells.
// Columns of 0 with a cell width: as many as fit across.
struct GridSpec {
    int columns = 0;
    int rows = 0;
    Size cell{};
    Size gap{};
    // The cells as a group centred across the box (when they leave room at its side).
    bool centred = false;
};

// Cells in rows, left to right and then top to bottom, a gap apart: a calendar's days, a bag's
// slots, a board's squares. Cells past the last row continue down at the same step (a bag of
// more slots than the box shows).
class Grid {
public:
    Grid(const Box& box, const GridSpec& spec);

    int columns() const { return _columns; }
    // The rows given, or as many whole rows as the box holds.
    int rows() const { return _rows; }
    Size cellSize() const { return _cell; }
    // The cell at an index (row after row) or at a column and row, in the box's coordinates.
    Box cell(int index) const;
    Box cell(int column, int row) const;
    // The box the first `count` cells take (all the rows when count is 0 and rows are known).
    Box bounds(int count = 0) const;
    // The index of the cell under a point, -1 in a gap or outside the cells.
    int indexAt(Point point) const;

private:
    Box _box;
    Size _gap;
    Size _cell;
    int _columns = 1;
    int _rows = 0;
    bool _rowsGiven = false;
    float _left = 0;
};

}  // namespace client::ui::kit
