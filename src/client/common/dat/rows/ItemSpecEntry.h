#pragma once

#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// One item a gift pack or a chest gives: its id and how many.
class ItemSpecEntry : public TableRow {
public:
    RECORD(ItemSpecEntry, TableRow);
    FIELD(int, id, 0);
    FIELD(int, count, 0);
};

}  // namespace client::common::dat
