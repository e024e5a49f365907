#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A row that is a bare number, in the sheets that map a key to one value: the strengthening
// level a gem level needs, the level that opens a gem slot, the fragments that make a piece.
class NumberRow : public TableRow {
public:
    RECORD(NumberRow, TableRow);

    // The row read by the one number rule; NaN when it is no number.
    double value = net::data::UNSET_NUMBER;
    // The value as a whole number (0 for none).
    int number() const;

    bool fromObject(const Json& json) override;
};

// Sheet "info" of table "Stone": the gem rules' settings by name ("mergeReqNum").
inline constexpr SheetName<NumberRow> STONE_INFO_SHEET{DatType::Stone, "info"};
// Sheet "level" of table "Stone": by gem level, the strengthening level it needs.
inline constexpr SheetName<NumberRow> STONE_LEVEL_SHEET{DatType::Stone, "level"};
// Sheet "equip" of table "Stone": by gem slot, the strengthening level that opens it.
inline constexpr SheetName<NumberRow> STONE_SLOT_SHEET{DatType::Stone, "equip"};
// Sheet "ZhuangBei_strength" of table "Etc": by strengthening level, its base cost.
inline constexpr SheetName<NumberRow> EQUIP_STRENGTH_SHEET{DatType::Etc, "ZhuangBei_strength"};
// Sheet "ZhuangBei_fragment" of table "Etc": by equipment piece, the fragments that make it.
inline constexpr SheetName<NumberRow> EQUIP_FRAGMENT_SHEET{DatType::Etc, "ZhuangBei_fragment"};
// Sheet "RoleCreate" of table "Role": the crew members a new player chooses from, in order.
inline constexpr SheetName<NumberRow> ROLE_CREATE_SHEET{DatType::Role, "RoleCreate"};
// Sheet "tili" of table "Vip": by the meal bought today, counted from 1, its price in gold.
inline constexpr SheetName<NumberRow> VIP_TILI_SHEET{DatType::Vip, "tili"};

}  // namespace client::common::dat
