#pragma once

#include <vector>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A shell's row: sheet "items" of table "Spirit", keyed by item id.
class SpiritRow : public TableRow {
public:
    RECORD(SpiritRow, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    // "A" (the best) to "D".
    FIELD(String, aptitude);
    // The soul points an exchange costs; 0: not offered for exchange.
    FIELD(int, souleCount, 0);
    // The attribute code ("ATK", "HP", ...), two joined by ";" for a shell of two attributes;
    // none for a shell without attribute.
    FIELD(String, attrType);
    // What each level adds and the value at level 1, joined by ";" like the codes.
    FIELD(String, add);
    FIELD(String, base);
    // 1 keeps the shell off the exchange list.
    FIELD(int, invisible, 0);
};

// A row of sheet "common" of table "Spirit": "sell" (the experience a consumed shell of each
// aptitude gives, A to D), "info" (the gold buy's price and the free buys a day) or "npc" (each
// trader's silver price by position, "0" to "4", as {"yinbi": price}).
class SpiritCommonRow : public TableRow {
public:
    RECORD(SpiritCommonRow, TableRow);
    FIELD(int, A, 0);
    FIELD(int, B, 0);
    FIELD(int, C, 0);
    FIELD(int, D, 0);
    FIELD(String, yuanbao);
    FIELD(int, freeCount, 0);

    // The "npc" row's silver prices, by trader position; 0 for a position it does not name.
    std::vector<int> yinbi;

    bool fromObject(const Json& value) override;
};

// A level of sheet "LevelUp" of table "Spirit", keyed by the level: the total experience at
// which a shell of each aptitude reaches the next level.
class SpiritLevelRow : public TableRow {
public:
    RECORD(SpiritLevelRow, TableRow);
    FIELD(int, expA, 0);
    FIELD(int, expB, 0);
    FIELD(int, expC, 0);
    FIELD(int, expD, 0);
};

inline constexpr SheetName<SpiritRow> SPIRIT_SHEET{DatType::Spirit, "items"};
inline constexpr SheetName<SpiritCommonRow> SPIRIT_COMMON_SHEET{DatType::Spirit, "common"};
inline constexpr SheetName<SpiritLevelRow> SPIRIT_LEVEL_SHEET{DatType::Spirit, "LevelUp"};

}  // namespace client::common::dat
