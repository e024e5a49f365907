#pragma once

#include <string_view>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// An aura level's row: sheet "Jue" of table "Jue", by level: the vigour that fills the level
// and what the level adds to each of the four attributes.
class JueRow : public TableRow {
public:
    RECORD(JueRow, TableRow);
    FIELD(int, req_vig, 0);
    FIELD(int, hp, 0);
    FIELD(int, mp, 0);
    FIELD(int, atk, 0);
    FIELD(int, def, 0);

    // What the level adds to an attribute ("hp", "mp", "atk", "def"); 0 for another name.
    int value(std::string_view attr) const {
        if (attr == "hp") return hp;
        if (attr == "mp") return mp;
        if (attr == "atk") return atk;
        if (attr == "def") return def;
        return 0;
    }
};

inline constexpr SheetName<JueRow> JUE_SHEET{DatType::Jue, "Jue"};

}  // namespace client::common::dat
