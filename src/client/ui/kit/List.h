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
// icon pool of what its cells show. Made by Builder::list.
template <class Record>
class List : public ListBase {
public:
    using Fill = std::function<void(Cell&, const Record&)>;

    List(Builder::Atlas atlas, const ListLook& look, Size box, Fill fill)
        : ListBase(std::move(atlas), look, box), _fill(std::move(fill)) {}

    // Shows these rows, from the top.
    void setRows(std::vector<Record> rows) {
        _rows = std::make_shared<std::vector<Record>>(std::move(rows));
        std::vector<engine::ui::ListItem> items;
        items.reserve(_rows->size());
        // Each item shares the one vector: no allocation per row.
        for (const Record& row : *_rows) items.emplace_back(_rows, &row);
        setDataProvider(std::make_shared<engine::ui::ListCollection>(std::move(items)));
    }
    const std::vector<Record>& rows() const { return _rows ? *_rows : empty(); }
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
    static const std::vector<Record>& empty() {
        static const std::vector<Record> none;
        return none;
    }

    Fill _fill;
    std::shared_ptr<std::vector<Record>> _rows;
};

template <class Row, class Fill>
List<Row>& Builder::list(const Box& box, const ListLook& look, Fill fillRow) const {
    auto& list = _parent.addChild(std::make_unique<List<Row>>(_atlas, look, Size{box.width, box.height},
                                                              typename List<Row>::Fill(std::move(fillRow))));
    list.setSize(px(box.width), px(box.height));
    setAt(list, {box.x, box.y});
    return list;
}

}  // namespace client::ui::kit
