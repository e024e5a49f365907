#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/common/dat/rows/NumberRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A bench slot's row: sheet "formationAdds" of table "Formation", a list by slot. The items its
// activation costs, and the share of an attribute it adds to every member in the fight.
class FormationAddRow : public TableRow {
public:
    RECORD(FormationAddRow, TableRow);
    FIELD(int, costItem, 0);
    FIELD(double, value, 0);
    FIELD(String, attType);
};

inline constexpr SheetName<FormationAddRow> FORMATION_ADDS_SHEET{DatType::Formation, "formationAdds"};
// The table's own members as numbers: "itemId", the item a bench activation spends.
inline constexpr SheetName<NumberRow> FORMATION_SETTINGS_SHEET{DatType::Formation, {}};

}  // namespace client::common::dat
