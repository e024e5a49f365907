#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A ship-maintenance plan: sheet "canbai" of table "Huodong", keyed by plan id.
class CanBaiRow : public TableRow {
public:
    RECORD(CanBaiRow, TableRow);
    // The plan's length in days.
    FIELD(int, days, 0);
};

inline constexpr SheetName<CanBaiRow> CANBAI_SHEET{DatType::Huodong, "canbai"};

}  // namespace client::common::dat
