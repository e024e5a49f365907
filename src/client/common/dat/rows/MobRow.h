#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A monster's row: table "Mob", keyed by monster id.
class MobRow : public TableRow {
public:
    RECORD(MobRow, TableRow);
    FIELD(String, name);
    // The portrait's row in table "Face".
    FIELD(int, face, 0);
    FIELD(int, level, 0);
};

inline constexpr SheetName<MobRow> MOB_SHEET{DatType::Mob, {}};

}  // namespace client::common::dat
