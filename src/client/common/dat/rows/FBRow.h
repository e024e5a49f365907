#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

// A dungeon's mission: one element of its row's "missions".
class FBMissionRow : public TableRow {
public:
    RECORD(FBMissionRow, TableRow);
    FIELD(String, missionName);
    FIELD(String, missionDesc);
    FIELD(int, mobid, 0);
    // 0 a plain mission, 1 and 2 the bosses.
    FIELD(int, bossLevel, 0);
    // The challenges a day.
    FIELD(int, challenge, 0);
    FIELD(int, adviceLevel, 0);
    // The stamina a challenge costs.
    FIELD(int, tili, 0);
};

// A dungeon's row of table "FB", keyed by dungeon id: its texts, its missions and what a reset
// of its challenges costs.
class FBRow : public TableRow {
public:
    RECORD(FBRow, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    FIELD(String, gainDesc);
    FIELD(net::data::ArrayObj<FBMissionRow>, missions);
    FIELD(int, reBaseCost, 0);
    // The extra cost by the reset's number, "1" the first.
    FIELD(Json, reTimesCost);

    // What the reset after `reTimes` resets costs: the base and that reset's extra.
    int resetCost(int reTimes) const;
};

inline constexpr SheetName<FBRow> FB_SHEET{DatType::FB, {}};

}  // namespace client::common::dat
