#pragma once

#include <vector>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// One prize of a sign-in day: an item (or money, by its negative id) and how many.
class LoginPrize : public TableRow {
public:
    RECORD(LoginPrize, TableRow);
    FIELD(int, itemid, 0);
    FIELD(int, quantity, 0);
};

// A day of the seven-day sign-in: a row of sheet "LoginPrize" of table "Huodong", by day from
// "0", a list of its prizes.
class LoginPrizeRow : public TableRow {
public:
    RECORD(LoginPrizeRow, TableRow);
    // The day's prizes, in order; what is not an object is left out.
    std::vector<LoginPrize> prizes;
    bool fromObject(const Json& value) override;
};

inline constexpr SheetName<LoginPrizeRow> LOGIN_PRIZE_SHEET{DatType::Huodong, "LoginPrize"};

}  // namespace client::common::dat
