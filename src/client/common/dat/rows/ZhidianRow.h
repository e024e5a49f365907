#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A master who coaches the crew: sheet "zhidian" of table "Huodong", keyed by its id. The
// master's role in the activity hub's guidance is 10000000 + (face mod 1000000).
class ZhidianRow : public TableRow {
public:
    RECORD(ZhidianRow, TableRow);
    FIELD(String, name);
    // The face id of the master's portrait.
    FIELD(int, face, 0);
    // The experience at level 1; each level above adds a tenth.
    FIELD(int, exp, 0);
    // The gift boxes a double thanks of the guidance presents.
    FIELD(int, quantity, 0);
};

inline constexpr SheetName<ZhidianRow> ZHIDIAN_SHEET{DatType::Huodong, "zhidian"};

}  // namespace client::common::dat
