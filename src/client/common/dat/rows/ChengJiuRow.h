#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

// The picture of a title row.
class ChengJiuIconRow : public TableRow {
public:
    RECORD(ChengJiuIconRow, TableRow);
    FIELD(String, texture);
};

// A title's row of table "ChengJiu", keyed by title id: its name, picture and text, what earns
// its levels and the morale it adds.
class ChengJiuRow : public TableRow {
public:
    RECORD(ChengJiuRow, TableRow);
    FIELD(String, name);
    FIELD(ChengJiuIconRow, icon);
    FIELD(String, desc);
    // "0" for a title that lasts; another flag for one that runs out.
    FIELD(String, isTimeLimit);
    // What the levels count ("QUEST", "VIP", ...).
    FIELD(String, needType);
    // The title whose level multiplies this one's morale; 0 none.
    FIELD(int, baseId, 0);
    // What each level needs, by level ("1": 5, ...).
    FIELD(Json, levelNeed, Json::object());
    // The morale each level adds.
    FIELD(double, addRate, 0);
};

inline constexpr SheetName<ChengJiuRow> CHENGJIU_SHEET{DatType::ChengJiu, {}};

}  // namespace client::common::dat
