#pragma once

#include <string_view>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// An article of the cash shop: a row of a sheet of table "CashItems" ("daoju" the props,
// "libao" the gift boxes), keyed by its place on the shelf ("0" first).
class CashItemRow : public TableRow {
public:
    RECORD(CashItemRow, TableRow);
    // The serial a purchase names.
    FIELD(int, sn, 0);
    FIELD(int, itemid, 0);
    // 1 while the article is sold.
    FIELD(int, onsale, 0);
    FIELD(int, origPrice, 0);
    // The special price; 0 without one.
    FIELD(int, discountPrice, 0);
};

// A sheet of the cash shop.
constexpr SheetName<CashItemRow> cashItemSheet(std::string_view kind) { return {DatType::CashItems, kind}; }

}  // namespace client::common::dat
