#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A shell's row: sheet "items" of table "Spirit", keyed by item id.
class SpiritRow : public TableRow {
public:
    RECORD(SpiritRow, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    FIELD(int, aptitude, 0);
    // The attribute the shell adds to and its base amount.
    FIELD(String, type);
    FIELD(int, base, 0);
};

inline constexpr SheetName<SpiritRow> SPIRIT_SHEET{DatType::Spirit, "items"};

}  // namespace client::common::dat
