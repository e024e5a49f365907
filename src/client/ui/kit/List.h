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

    // Shows these rows; the list goes back to its top as its look's toTopAfterMs says.
    void setRows(std::vector<Record> rows) {
        _rows = std::make_shared<std::vector<Record>>(std::move(rows));
        measureRows();
        std::vector<engine::ui::ListItem> items;
        items.reserve(_rows->size());
        // Each item shares the one vector: no allocation per row.
        for (const Record& row : *_rows) items.emplace_back(_rows, &row);
        setDataProvider(std::make_shared<engine::ui::ListCollection>(std::move(items)));
        rowsReplaced();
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
    void measureRows() {
        if (!_measure || !_rows) return;
        std::vector<float> lengths;
        lengths.reserve(_rows->size());
        for (const Record& row : *_rows) lengths.push_back(_measure(row));
        setRowLengths(lengths);
    }
    static const std::vector<Record>& empty() {
        static const std::vector<Record> none;
        return none;
    }

    Fill _fill;
    Measure _measure;
    std::shared_ptr<std::vector<Record>> _rows;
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
