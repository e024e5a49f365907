#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A gem's row: sheet "items" of table "Stone", keyed by item id.
class StoneRow : public TableRow {
public:
    RECORD(StoneRow, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    // The attribute the gem adds to ("ATK", "HP", ...) and by how much.
    FIELD(String, attrType);
    FIELD(int, attrValue, 0);
};

inline constexpr SheetName<StoneRow> STONE_SHEET{DatType::Stone, "items"};

}  // namespace client::common::dat
