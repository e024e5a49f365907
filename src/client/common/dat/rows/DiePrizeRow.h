#pragma once

#include <utility>
#include <vector>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// One prize of the dice board: a kind word ("yuanbao", "yinbi", "skill", "jinlian", "prize",
// "die", "xuyuan", "biguan") and its quantity.
class DiePrize : public TableRow {
public:
    RECORD(DiePrize, TableRow);
    FIELD(String, type);
    FIELD(int, quantity, 0);
};

// The dice board's prize table: member "prize" of the row "die" of table "Huodong", an object
// that maps each prize key (0, 1, 2 ...) to its prize. Keys that are no whole number are left
// out.
class DiePrizesRow : public TableRow {
public:
    RECORD(DiePrizesRow, TableRow);
    // The prizes by key, in the table's order.
    std::vector<std::pair<int, DiePrize>> prizes;
    bool fromObject(const Json& value) override;
};

inline constexpr SheetName<DiePrizesRow> DIE_SHEET{DatType::Huodong, "die"};
inline constexpr const char* DIE_PRIZES = "prize";

}  // namespace client::common::dat
