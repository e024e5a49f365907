#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A row of sheet "RoleRecruit" of table "Role": a recruit tier ("1", "2": its name, price and
// whether it is free), or a quality letter ("A" to "D"), whose row is only the number of souls
// that recruit a member of that quality.
class RoleRecruitRow : public TableRow {
public:
    RECORD(RoleRecruitRow, TableRow);
    FIELD(String, name);
    FIELD(int, price, 0);
    FIELD(int, free, 0);

    // The row read as a number (a letter's souls); NaN for a tier's row.
    double souls = net::data::UNSET_NUMBER;

    bool fromObject(const Json& value) override;
};

inline constexpr SheetName<RoleRecruitRow> ROLE_RECRUIT_SHEET{DatType::Role, "RoleRecruit"};

}  // namespace client::common::dat
