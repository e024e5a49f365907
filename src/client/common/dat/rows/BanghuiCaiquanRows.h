#pragma once

#include <map>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// The guild's rock-paper-scissors: row "info" of member "caiquan" of table "Banghui".
class BanghuiCaiquanInfoRow : public TableRow {
public:
    RECORD(BanghuiCaiquanInfoRow, TableRow);
    // The plays a member has a day.
    FIELD(int, caiquanCount, 2);
    // The item a win gives besides silver.
    FIELD(int, prizeItemId, 0);
};

// The prize of one prize type: silver and a count of the prize item.
class BanghuiCaiquanPrize : public TableRow {
public:
    RECORD(BanghuiCaiquanPrize, TableRow);
    FIELD(int, yinbi, 0);
    FIELD(int, itemCount, 0);
};

// Row "prize" of the same member: the prizes keyed by their type ("0" to "4").
class BanghuiCaiquanPrizesRow : public TableRow {
public:
    RECORD(BanghuiCaiquanPrizesRow, TableRow);

    // The prize of a type, or null.
    const BanghuiCaiquanPrize* prize(int type) const;

    bool fromObject(const Json& value) override;

private:
    std::map<int, BanghuiCaiquanPrize> _prizes;
};

inline constexpr SheetName<BanghuiCaiquanInfoRow> BANGHUI_CAIQUAN_SHEET{DatType::Banghui, "caiquan"};
inline constexpr SheetName<BanghuiCaiquanPrizesRow> BANGHUI_CAIQUAN_PRIZE_SHEET{DatType::Banghui, "caiquan"};
inline constexpr const char* BANGHUI_CAIQUAN_INFO_KEY = "info";
inline constexpr const char* BANGHUI_CAIQUAN_PRIZE_KEY = "prize";

}  // namespace client::common::dat
