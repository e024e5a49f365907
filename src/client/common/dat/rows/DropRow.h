#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// An item a fight may drop.
class DropItemRow : public TableRow {
public:
    RECORD(DropItemRow, TableRow);
    FIELD(int, itemid, 0);
};

// What beating an enemy gives: its row of table "Drop", keyed by enemy id: the experience and
// the silver of a win and the items it may drop.
class DropRow : public TableRow {
public:
    RECORD(DropRow, TableRow);
    FIELD(int, exp, 0);
    FIELD(int, money, 0);
    FIELD(net::data::ArrayObj<DropItemRow>, items);
};

inline constexpr SheetName<DropRow> DROP_SHEET{DatType::Drop, {}};

}  // namespace client::common::dat
