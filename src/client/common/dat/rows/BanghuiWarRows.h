#pragma once

#include <map>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// The guild war: row "info" of member "war" of table "Banghui".
class BanghuiWarInfoRow : public TableRow {
public:
    RECORD(BanghuiWarInfoRow, TableRow);
    // The war token, each worth one percent of an attribute.
    FIELD(int, buffItemId, 24000074);
    // The most tokens a member may put into his four attributes together.
    FIELD(int, buffItemLimit, 20);
    // The chest the guild wins by its rank.
    FIELD(int, rankPrizeItemId, 0);
    // The item a team wins by the stages it passed.
    FIELD(int, gatePrizeItemId, 0);
};

// Row "rankPrize" of the same member: the chests of a rank, keyed by the rank ("1", "2"...).
class BanghuiWarRankPrizeRow : public TableRow {
public:
    RECORD(BanghuiWarRankPrizeRow, TableRow);

    // The chests of a rank; 0 for a rank the row does not name.
    int chests(int rank) const;

    bool fromObject(const Json& value) override;

private:
    std::map<int, int> _chests;
};

inline constexpr SheetName<BanghuiWarInfoRow> BANGHUI_WAR_SHEET{DatType::Banghui, "war"};
inline constexpr SheetName<BanghuiWarRankPrizeRow> BANGHUI_WAR_RANK_PRIZE_SHEET{DatType::Banghui, "war"};
inline constexpr const char* BANGHUI_WAR_INFO_KEY = "info";
inline constexpr const char* BANGHUI_WAR_RANK_PRIZE_KEY = "rankPrize";
// The guild's war chest, the one item the standings rows and the spoils page show.
inline constexpr int BANGHUI_WAR_CHEST_ITEM = 23010001;

// The war's info row, or null when the table has no war entry.
const BanghuiWarInfoRow* banghuiWarInfo();

}  // namespace client::common::dat
