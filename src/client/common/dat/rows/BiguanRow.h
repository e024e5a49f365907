#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// Closed-door cultivation's settings, row "info" of sheet "biguan" of table "Biguan": the token
// a retreat costs and how long one lasts, in seconds.
class BiguanInfoRow : public TableRow {
public:
    RECORD(BiguanInfoRow, TableRow);
    FIELD(int, reqItemId, 0);
    FIELD(int, time, 0);
};

inline constexpr SheetName<BiguanInfoRow> BIGUAN_SHEET{DatType::Biguan, "biguan"};

}  // namespace client::common::dat
