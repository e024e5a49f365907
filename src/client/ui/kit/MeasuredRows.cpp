/*
 * Lays out rows of differing lengths from two parallel arrays, the lengths and the running sum of
 * where each row starts. setLengths() fills both together, and the bounds, content size and
 * visible range are read from them. arrange() alone ignores them and works from the sizes it is
 * handed. The layout's own rows and the caller's count may differ, so the queries clamp to the
 * rows that have a length.
 */
#include "client/ui/kit/MeasuredRows.h"

#include <algorithm>

namespace client::ui::kit {

using engine::ui::IndexRange;
using engine::ui::LayoutRect;
using engine::ui::Size;

MeasuredRows::MeasuredRows(bool horizontal, float gap) : _horizontal(horizontal), _gap(gap) {}

// Lengths 50, -5, 30 with a gap of 10 are kept as 50, 0, 30 and start at 0, 60, 70, a run of 100.
// Clamping negatives to 0 keeps starts and ends in rising order (for a gap of 0 or more), which
// the searches in visibleRange() rely on.
void MeasuredRows::setLengths(std::vector<float> lengths) {
    _lengths = std::move(lengths);
    _starts.resize(_lengths.size());
    float at = 0;
    for (std::size_t i = 0; i < _lengths.size(); ++i) {
        _lengths[i] = std::max(0.0f, _lengths[i]);
        _starts[i] = at;
        at += _lengths[i] + _gap;
    }
}

// A row past the end starts a gap after the run, where the next row would go: 110 in that example.
float MeasuredRows::start(std::size_t row) const {
    if (_starts.empty()) return 0;
    return row < _starts.size() ? _starts[row] : run() + _gap;
}

float MeasuredRows::run() const { return _lengths.empty() ? 0 : _starts.back() + _lengths.back(); }

Size MeasuredRows::arrange(std::span<const Size> items, Size, std::vector<LayoutRect>& out) const {
    out.clear();
    float at = 0;
    float widest = 0;
    for (const Size& item : items) {
        const float along = _horizontal ? item.width : item.height;
        const float cross = _horizontal ? item.height : item.width;
        out.push_back(_horizontal ? LayoutRect{at, 0, along, cross} : LayoutRect{0, at, cross, along});
        at += along + _gap;
        widest = std::max(widest, cross);
    }
    // Each row added a gap after itself, so the last one is taken off.
    const float run = items.empty() ? 0 : at - _gap;
    return _horizontal ? Size{run, widest} : Size{widest, run};
}

LayoutRect MeasuredRows::itemBounds(std::size_t index, std::size_t, Size item, Size) const {
    const float along = start(index);
    const float length = this->length(index);
    return _horizontal ? LayoutRect{along, 0, length, item.height} : LayoutRect{0, along, item.width, length};
}

Size MeasuredRows::contentSize(std::size_t count, Size item, Size) const {
    const std::size_t rows = std::min(count, _lengths.size());
    const float along = rows == 0 ? 0 : _starts[rows - 1] + _lengths[rows - 1];
    return _horizontal ? Size{along, item.height} : Size{item.width, along};
}

// Returns the first row in view and one past the last. With starts 0, 60, 70 and ends 50, 60, 100,
// a view from 55 to 75 gives {1, 3}; ending at 70 it gives {1, 2}, as a row that starts right at
// the edge is out. Scrolled past every row, both numbers equal the row count.
IndexRange MeasuredRows::visibleRange(std::size_t count, Size, Size viewport, float scrollX, float scrollY) const {
    const std::size_t rows = std::min(count, _lengths.size());
    const float from = _horizontal ? scrollX : scrollY;
    const float to = from + (_horizontal ? viewport.width : viewport.height);
    // The first row that ends past the view's start (the ends rise with the starts), then the
    // first that starts at or past its end.
    std::size_t first = 0;
    for (std::size_t high = rows; first < high;) {
        const std::size_t middle = first + (high - first) / 2;
        if (_starts[middle] + _lengths[middle] <= from)
            first = middle + 1;
        else
            high = middle;
    }
    const auto starts = _starts.begin();
    const auto last =
        std::lower_bound(starts + static_cast<std::ptrdiff_t>(first), starts + static_cast<std::ptrdiff_t>(rows), to);
    return {first, static_cast<std::size_t>(last - starts)};
}

}  // namespace client::ui::kit
