#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A prize of the arena's score shop: sheet "prize" of table "Arena" (the arena) or of table
// "WorldArena" (the cross-server arena), keyed by prize id from 1.
class ArenaPrizeSheetRow : public TableRow {
public:
    RECORD(ArenaPrizeSheetRow, TableRow);
    // The picture's item id.
    FIELD(int, face, 0);
    FIELD(String, name);
    FIELD(String, desc);
    FIELD(int, needScore, 0);
    FIELD(int, reqRank, 0);
    FIELD(int, repeat, 0);
};

// A band of the ranks' points: sheet "RankPoint" of either arena table, keyed by the band's last
// rank; the row is only the points of a rank in the band.
class RankPointRow : public TableRow {
public:
    RECORD(RankPointRow, TableRow);
    int points = 0;

    bool fromObject(const Json& value) override;
};

// A level of the cross-server arena's encouragement: sheet "Encourage" of table "WorldArena",
// keyed by level from 1.
class EncourageRow : public TableRow {
public:
    RECORD(EncourageRow, TableRow);
    FIELD(int, percent, 0);
};

inline constexpr SheetName<ArenaPrizeSheetRow> ARENA_PRIZE_SHEET{DatType::Arena, "prize"};
inline constexpr SheetName<ArenaPrizeSheetRow> KUAFU_PRIZE_SHEET{DatType::WorldArena, "prize"};
inline constexpr SheetName<EncourageRow> ENCOURAGE_SHEET{DatType::WorldArena, "Encourage"};
// The rank bands of an arena table ("Arena" or "WorldArena").
constexpr SheetName<RankPointRow> rankPointSheet(std::string_view table) { return {table, "RankPoint"}; }

}  // namespace client::common::dat
