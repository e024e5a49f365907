#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// An engraving's row: sheet "tuoBen" of table "TuoBen", keyed by item id.
class TuoBenRow : public TableRow {
public:
    RECORD(TuoBenRow, TableRow);
    FIELD(String, name);
    // The name of the skill it fits.
    FIELD(String, skillName);
    FIELD(String, desc);
    // The grade letter, "A" the best to "D".
    FIELD(String, aptitude);
    // The attribute it adds to ("ATK", ...).
    FIELD(String, type);
    // The skill whose picture it shows.
    FIELD(int, skillId, 0);
    FIELD(int, level, 0);
    // What it adds to the attribute.
    FIELD(double, value, 0);
};

inline constexpr SheetName<TuoBenRow> TUOBEN_SHEET{DatType::TaBen, "tuoBen"};

}  // namespace client::common::dat
