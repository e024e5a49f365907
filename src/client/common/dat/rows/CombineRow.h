#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/common/dat/rows/CombineEntry.h"
#include "client/net/data/ArrayObj.h"

namespace client::common::dat {

// The bonds of a crew member: table "Combine", keyed by role id; the row is the list itself.
class CombineRow : public TableRow {
public:
    RECORD(CombineRow, TableRow);

    // In table order; none when the row is no list.
    net::data::ArrayObj<CombineEntry> bonds;

    bool fromObject(const Json& value) override;
};

inline constexpr SheetName<CombineRow> COMBINE_SHEET{DatType::Combine, {}};

}  // namespace client::common::dat
