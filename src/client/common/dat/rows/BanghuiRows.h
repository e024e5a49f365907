#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A guild level: sheet "levelup" of table "Banghui", keyed by the level ("1", "2", ...).
class BanghuiLevelRow : public TableRow {
public:
    RECORD(BanghuiLevelRow, TableRow);
    // The experience that level reaches the next at.
    FIELD(int, exp, 0);
    // The most members a guild of that level takes.
    FIELD(int, memberLimit, 0);
};

// The founding's requirements: the member "info" of table "Banghui". Both are texts in the
// table; an absent or empty one counts as 0.
class BanghuiInfoRow : public TableRow {
public:
    RECORD(BanghuiInfoRow, TableRow);
    // The gold founding costs.
    FIELD(String, createCost);
    // The VIP level founding needs.
    FIELD(String, createReqVip);
};

// A kind of construction: sheet "contrib" of table "Banghui", keyed by the kind ("0" plain,
// "1" for gold).
class BanghuiContribRow : public TableRow {
public:
    RECORD(BanghuiContribRow, TableRow);
    // The gold it costs, as the table writes it (no value when the table leaves it out).
    FIELD(String, yuanbao);
};

inline constexpr SheetName<BanghuiContribRow> BANGHUI_CONTRIB_SHEET{DatType::Banghui, "contrib"};
inline constexpr const char* BANGHUI_GOLD_CONTRIB_KEY = "1";
inline constexpr SheetName<BanghuiLevelRow> BANGHUI_LEVEL_SHEET{DatType::Banghui, "levelup"};
// The table's own members ("info", "contrib", "caiquan", "war"), each a row of its own shape.
inline constexpr SheetName<BanghuiInfoRow> BANGHUI_INFO_SHEET{DatType::Banghui, {}};
inline constexpr const char* BANGHUI_INFO_KEY = "info";

}  // namespace client::common::dat
