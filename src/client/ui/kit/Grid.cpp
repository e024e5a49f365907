/*
 * Settles the columns, rows, cell size and left offset once, in the constructor; the other methods
 * only compute from them. cell() and indexAt() use the same step, a cell plus its gap, so a hit
 * test agrees with where cells are placed.
 */
#include "client/ui/kit/Grid.h"

#include <algorithm>
#include <cmath>

namespace client::ui::kit {

namespace {

// How many cells of a length, a gap apart, fit in a length (at least one).
int fitting(float room, float cell, float gap) {
    if (cell <= 0) return 1;
    // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((room + gap) / (cell + gap))));
}

// The length of each of `count` cells cut evenly from a length.
float cut(float room, int count, float gap) { return std::max(0.0f, (room - gap * float(count - 1)) / float(count)); }

}  // namespace

// The order matters: an even cut needs the column count, square cells need the width, and the row
// count needs the height.
Grid::Grid(const Box& box, const GridSpec& spec) : _box(box), _gap(spec.gap), _rowsGiven(spec.rows > 0) {
    _columns = spec.columns > 0 ? spec.columns : fitting(box.width, spec.cell.width, spec.gap.width);
    _cell.width = spec.cell.width > 0 ? spec.cell.width : cut(box.width, _columns, spec.gap.width);
    if (spec.cell.height > 0)
        _cell.height = spec.cell.height;
    else if (spec.rows > 0)
        _cell.height = cut(box.height, spec.rows, spec.gap.height);
    else
        _cell.height = _cell.width;
    _rows = spec.rows > 0 ? spec.rows : fitting(box.height, _cell.height, spec.gap.height);
    // Five cells of 100 with gaps of 10 take 540 of a 640 box, so they start 50 in. A group wider
    // than the box stays at its left edge.
    if (spec.centred) _left = std::max(0.0f, (box.width - bounds().width) / 2);
}

Box Grid::cell(int index) const {
    if (index < 0) index = 0;
    return cell(index % _columns, index / _columns);
}

Box Grid::cell(int column, int row) const {
    return {_box.x + _left + float(column) * (_cell.width + _gap.width),
            _box.y + float(row) * (_cell.height + _gap.height), _cell.width, _cell.height};
}

Box Grid::bounds(int count) const {
    const int cells = count > 0 ? count : _columns * _rows;
    const int across = std::min(cells, _columns);
    // Rounds up to count a part-filled row: 7 cells in 5 columns take 2 rows.
    const int down = cells <= 0 ? 0 : (cells + _columns - 1) / _columns;
    const auto run = [](int n, float cell, float gap) { return n <= 0 ? 0 : float(n) * cell + float(n - 1) * gap; };
    return {_box.x + _left, _box.y, run(across, _cell.width, _gap.width), run(down, _cell.height, _gap.height)};
}

int Grid::indexAt(Point point) const {
    const float x = point.x - _box.x - _left;
    const float y = point.y - _box.y;
    // Checked before the casts, which cut towards zero and would put a point just outside into the
    // first cell.
    if (x < 0 || y < 0) return -1;
    const float stepX = _cell.width + _gap.width;
    const float stepY = _cell.height + _gap.height;
    if (stepX <= 0 || stepY <= 0) return -1;
    const int column = static_cast<int>(x / stepX);
    const int row = static_cast<int>(y / stepY);
    if (column >= _columns || (_rowsGiven && row >= _rows)) return -1;
    // The rest after whole steps tells cell from gap: with cells of 100 and gaps of 10, x = 105
    // leaves 105 in column 0, so it is in the gap.
    if (x - float(column) * stepX >= _cell.width || y - float(row) * stepY >= _cell.height) return -1;
    return row * _columns + column;
}

}  // namespace client::ui::kit
