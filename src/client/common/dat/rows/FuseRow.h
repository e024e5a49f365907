#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A fusion recipe's row: sheet "Fuse" of table "Fuse", keyed by its place in the recipes' order:
// what it makes and what it consumes. Each material text is comma-separated entries, an id or an
// id, a slash and a count ("10000008/2,10000012").
class FuseRow : public TableRow {
public:
    RECORD(FuseRow, TableRow);
    FIELD(int, targetId, 0);
    FIELD(String, roles);
    FIELD(String, skills);
    FIELD(String, equips);
    FIELD(String, items);
    FIELD(String, tuobens);
};

inline constexpr SheetName<FuseRow> FUSE_SHEET{DatType::Fuse, "Fuse"};

}  // namespace client::common::dat
