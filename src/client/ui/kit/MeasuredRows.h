#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/Layout.h"

namespace client::ui::kit {

// The layout of a list whose rows each have a length of their own, known before any row is
// made (measured from its record): rows one after another, a gap apart, top to bottom or left
// to right. Where each row starts is summed once when the lengths are set, so finding the rows
// in view is a search, whatever the list's length. Lengths are in the list's own (stage) pixels.
class MeasuredRows : public engine::ui::Layout {
public:
    MeasuredRows(bool horizontal, float gap);

    void setLengths(std::vector<float> lengths);
    std::size_t size() const { return _lengths.size(); }
    float length(std::size_t row) const { return row < _lengths.size() ? _lengths[row] : 0; }
    // Where the row starts along the run.
    float start(std::size_t row) const;
    // The length of the whole run.
    float run() const;

    engine::ui::Size arrange(std::span<const engine::ui::Size> items, engine::ui::Size viewport,
                             std::vector<engine::ui::LayoutRect>& out) const override;
    // The typical item gives the rows' size across; along the run each row has its own length.
    engine::ui::LayoutRect itemBounds(std::size_t index, std::size_t count, engine::ui::Size item,
                                      engine::ui::Size viewport) const override;
    engine::ui::Size contentSize(std::size_t count, engine::ui::Size item, engine::ui::Size viewport) const override;
    engine::ui::IndexRange visibleRange(std::size_t count, engine::ui::Size item, engine::ui::Size viewport,
                                        float scrollX, float scrollY) const override;

private:
    bool _horizontal;
    float _gap;
    std::vector<float> _lengths;
    std::vector<float> _starts;  // one per row
};

}  // namespace client::ui::kit
