#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// The world boss's auto-battle: entry "tuoguan" of table "WorldBoss".
class TuoguanRow : public TableRow {
public:
    RECORD(TuoguanRow, TableRow);
    // The VIP level auto-battle needs.
    FIELD(int, vipLevel, 5);
    // The gold taken when an auto-battle day starts.
    FIELD(int, cost, 0);
};

inline constexpr SheetName<TuoguanRow> WORLD_BOSS_SHEET{DatType::WorldBoss, {}};
inline constexpr const char* TUOGUAN_KEY = "tuoguan";

}  // namespace client::common::dat
