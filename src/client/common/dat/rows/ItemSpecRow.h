#pragma once

#include <optional>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/common/dat/rows/ItemSpecParams.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// The "spec" of an item row: what using the item does ("libao", "baoxiang", "xiaohao", ...) and
// that use's parameters.
class ItemSpecRow : public TableRow {
public:
    RECORD(ItemSpecRow, TableRow);
    FIELD(String, type);
    // None when the row gives no parameters.
    FIELD(std::optional<ItemSpecParams>, params);
};

}  // namespace client::common::dat
