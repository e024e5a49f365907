#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"

namespace client::ui::kit {

// A scrolled list of rows of one record type, each drawn by the fill function: only the rows
// in view have a cell, cells are handed on to the rows that scroll in, and the list owns the
// icon pool of what its cells show. Made by Builder::list. With a measure, each row is as long
// (tall, or wide across) as the measure says of its record: every record is measured when the
// rows are set, and still only the rows in view are built.
template <class Record>
class List : public ListBase {
public:
    using Fill = std::function<void(Cell&, const Record&)>;
    // A row's length along the list in design pixels, from its record alone.
    using Measure = std::function<float(const Record&)>;

    List(Builder::Atlas atlas, const ListLook& look, Size box, Fill fill, Measure measure = {})
        : ListBase(std::move(atlas), look, box), _fill(std::move(fill)), _measure(std::move(measure)) {}

    // Whether two records are one row (one chat line, say).
    using Same = std::function<bool(const Record&, const Record&)>;

    // Shows these rows; the list goes back to its top as its look's toTopAfterMs says.
    void setRows(std::vector<Record> rows) {
        _rows = std::make_shared<std::vector<Record>>(std::move(rows));
        measureRows();
        show(itemsOf(_rows));
    }
    // Shows these rows as setRows does, but the rows that are the rows shown now (by `same`)
    // shifted by a whole number keep their lengths and their cells as built: a list that gains
    // rows at one end and loses some at the other measures and builds only the new ones.
    void updateRows(std::vector<Record> rows, const Same& same) {
        std::shared_ptr<std::vector<Record>> old = std::move(_rows);
        _rows = std::make_shared<std::vector<Record>>(std::move(rows));
        const std::vector<Record> none;
        const std::vector<Record>& before = old ? *old : none;
        const std::vector<Record>& after = *_rows;
        // Where the rows shown now went: the first new row among them, or the first of them
        // among the new rows.
        std::ptrdiff_t shift = 0;
        bool found = false;
        for (std::size_t k = 0; !found && !after.empty() && k < before.size(); ++k)
            if (same(before[k], after.front())) found = true, shift = -static_cast<std::ptrdiff_t>(k);
        for (std::size_t k = 1; !found && !before.empty() && k < after.size(); ++k)
            if (same(before.front(), after[k])) found = true, shift = static_cast<std::ptrdiff_t>(k);
        std::vector<int> newIndexOf(before.size(), -1);
        std::vector<float> lengths;
        if (_measure) lengths.reserve(after.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(i) - shift;
            const bool kept = found && from >= 0 && static_cast<std::size_t>(from) < before.size() &&
                              same(before[static_cast<std::size_t>(from)], after[i]);
            if (kept) newIndexOf[static_cast<std::size_t>(from)] = static_cast<int>(i);
            if (_measure)
                lengths.push_back(kept && static_cast<std::size_t>(from) < _lengths.size()
                                      ? _lengths[static_cast<std::size_t>(from)]
                                      : _measure(after[i]));
        }
        if (_measure) setLengths(std::move(lengths));
        std::vector<engine::ui::ListItem> items = itemsOf(_rows);
        keepCells(newIndexOf, items);
        show(std::move(items));
    }
    const std::vector<Record>& rows() const { return _rows ? *_rows : empty(); }
    // Measures every row again and builds the rows in view again, keeping the scroll position:
    // after an edit that changes how long rows are (a row opened to show its buttons).
    void remeasure() {
        measureRows();
        refill();
    }
    std::size_t size() const { return rows().size(); }
    // One of the rows this list shows, handed to a fill, to change a choice the row carries
    // (a tick that must survive the cell going to another row); null for any other record.
    Record* edit(const Record& row) {
        if (!_rows) return nullptr;
        const std::less<const Record*> before;
        const Record* first = _rows->data();
        if (before(&row, first) || !before(&row, first + _rows->size())) return nullptr;
        return &(*_rows)[static_cast<std::size_t>(&row - first)];
    }

    void fillCell(Cell& cell, const engine::ui::ListItem& item) override {
        if (_fill && item) _fill(cell, *static_cast<const Record*>(item.get()));
    }

private:
    static std::vector<engine::ui::ListItem> itemsOf(const std::shared_ptr<std::vector<Record>>& rows) {
        std::vector<engine::ui::ListItem> items;
        items.reserve(rows->size());
        // Each item shares the one vector: no allocation per row.
        for (const Record& row : *rows) items.emplace_back(rows, &row);
        return items;
    }
    void show(std::vector<engine::ui::ListItem> items) {
        setDataProvider(std::make_shared<engine::ui::ListCollection>(std::move(items)));
        rowsReplaced();
    }
    void measureRows() {
        if (!_measure || !_rows) return;
        std::vector<float> lengths;
        lengths.reserve(_rows->size());
        for (const Record& row : *_rows) lengths.push_back(_measure(row));
        setLengths(std::move(lengths));
    }
    void setLengths(std::vector<float> lengths) {
        setRowLengths(lengths);
        _lengths = std::move(lengths);
    }
    static const std::vector<Record>& empty() {
        static const std::vector<Record> none;
        return none;
    }

    Fill _fill;
    Measure _measure;
    std::shared_ptr<std::vector<Record>> _rows;
    std::vector<float> _lengths;  // each row's measured length, while the rows are measured
};

template <class Row, class Fill>
List<Row>& Builder::list(const Box& box, const ListLook& look, Fill fillRow) const {
    return list<Row>(box, look, std::move(fillRow), typename List<Row>::Measure());
}

template <class Row, class Fill, class Measure>
List<Row>& Builder::list(const Box& box, const ListLook& look, Fill fillRow, Measure measure) const {
    auto& list = _parent.addChild(std::make_unique<List<Row>>(_atlas, look, Size{box.width, box.height},
                                                              typename List<Row>::Fill(std::move(fillRow)),
                                                              typename List<Row>::Measure(std::move(measure))));
    fitTo(list, box);
    return list;
}

template <class Row, class Fill>
List<Row>& Builder::list(const Area& area, const ListLook& look, Fill fillRow) const {
    return list<Row>(this->box(area), look, std::move(fillRow));
}

template <class Row, class Fill, class Measure>
List<Row>& Builder::list(const Area& area, const ListLook& look, Fill fillRow, Measure measure) const {
    return list<Row>(this->box(area), look, std::move(fillRow), std::move(measure));
}

}  // namespace client::ui::kit
