#pragma once

#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// The money a gift pack gives: silver (point) and gold (cash).
class ItemSpecMoney : public TableRow {
public:
    RECORD(ItemSpecMoney, TableRow);
    FIELD(int, point, 0);
    FIELD(int, cash, 0);
};

}  // namespace client::common::dat
