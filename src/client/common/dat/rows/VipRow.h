#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A VIP level's privileges: sheet "vip" of table "Vip", keyed by level ("1", "2", ...).
class VipRow : public TableRow {
public:
    RECORD(VipRow, TableRow);
    // The gold charged in all that reaches the level.
    FIELD(int, charge, 0);
    // The level's gift pack (an item id).
    FIELD(int, libao, 0);
    FIELD(int, strength, 0);
    FIELD(int, arenaEnter, 0);
    FIELD(int, buyTili, 0);
    FIELD(int, followsLimit, 0);
    FIELD(int, questReset, 0);
    FIELD(int, friendsLimit, 0);
    FIELD(int, zhidianExtra, 0);
    FIELD(int, xuyuanLimit, 0);
};

inline constexpr SheetName<VipRow> VIP_SHEET{DatType::Vip, "vip"};

// Whether a VIP level's row names the item as its gift pack.
bool isVipGiftPack(long long itemId);

}  // namespace client::common::dat
