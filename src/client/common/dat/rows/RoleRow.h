#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

// A crew member's row: sheet "Role" of table "Role", keyed by role id.
class RoleRow : public TableRow {
public:
    RECORD(RoleRow, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    // The quality number of the crew screens: 1 the best ("A") to 4 ("D").
    FIELD(int, apt, 0);
    FIELD(int, aptitude, 0);
    // 20 to 29 select the second head frame.
    FIELD(int, gender, 0);
    // The portrait's row in table "Face".
    FIELD(int, face, 0);
    FIELD(int, hp, 0);
    FIELD(int, mp, 0);
    FIELD(int, atk, 0);
    FIELD(int, def, 0);
    FIELD(int, price, 0);
    FIELD(int, skill_id, 0);
    // The experience curve's factor for this member.
    FIELD(double, exp, 0);
    // Growth per level, shown as the table writes them ("1.5").
    FIELD(String, hp_inc);
    FIELD(String, mp_inc);
    FIELD(String, atk_inc);
    FIELD(String, def_inc);
    // The closed-door cultivation's settings of this member, handed on as they are.
    FIELD(Json, biguan);
};

inline constexpr SheetName<RoleRow> ROLE_SHEET{DatType::Role, "Role"};

}  // namespace client::common::dat
