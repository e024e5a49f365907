#pragma once

namespace client::ui::kit {

class Cell;

// The fill of a row class: it draws one record of its list into the cell the list hands it,
// with what its page passes besides (whether the row is ticked, what a tap calls back). A row
// class declares it once, `static kit::RowFill<const Record> fill;`, defines it as an ordinary
// function, and its page calls it from the list's fill.
template <class Record, class... Extra>
using RowFill = void(Cell& cell, Record& row, Extra... extra);

}  // namespace client::ui::kit
