#pragma once

#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A row of sheet "frc" of a recharge table: the first recharge's gifts ("r1" to "r3": the item,
// its count and its caption) and the gold's multiple ("r0": its caption only).
class FirstRechargeGiftRow : public TableRow {
public:
    RECORD(FirstRechargeGiftRow, TableRow);
    FIELD(int, id, 0);
    FIELD(int, q, 0);
    FIELD(String, n);
};

// A row of sheet "cz" of a recharge table, keyed by the gold of a tier: the row is only the
// gold given on top of it.
class RechargeBonusRow : public TableRow {
public:
    RECORD(RechargeBonusRow, TableRow);
    int bonus = 0;

    bool fromObject(const Json& value) override;
};

// The sheets of a recharge table (the platform chooses the table).
constexpr SheetName<FirstRechargeGiftRow> firstRechargeSheet(std::string_view table) { return {table, "frc"}; }
constexpr SheetName<RechargeBonusRow> rechargeBonusSheet(std::string_view table) { return {table, "cz"}; }

}  // namespace client::common::dat
