#pragma once

#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// The "info" of an item row of the gift-pack, auxiliary and special-item tables: the name and
// description the bag shows, and the VIP level a gift box asks for.
class ItemInfoRow : public TableRow {
public:
    RECORD(ItemInfoRow, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    FIELD(int, reqVip, 0);
};

}  // namespace client::common::dat
