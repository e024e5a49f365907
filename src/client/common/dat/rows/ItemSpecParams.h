#pragma once

#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/common/dat/rows/ItemSpecEntry.h"
#include "client/common/dat/rows/ItemSpecMoney.h"
#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// The parameters of an item's use, by its kind: what a gift pack or a chest gives (items,
// money), a transfer scroll's share of the experience (ratio), an experience card's experience
// (exp), a refining stone's worth (value).
class ItemSpecParams : public TableRow {
public:
    RECORD(ItemSpecParams, TableRow);
    FIELD(net::data::ArrayObj<ItemSpecEntry>, items);
    FIELD(ItemSpecMoney, money);
    FIELD(double, ratio, 0);
    FIELD(int, exp, 0);
    FIELD(int, value, 0);
};

}  // namespace client::common::dat
