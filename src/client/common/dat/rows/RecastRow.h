#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A recasting tier's row: sheet "type" of table "ZhuangBei_recast", by tier (1 the first):
// the gauge's full value, its fixed and its random share, and the material a recast costs by
// the equipment's grade (s, a, none) and kind (weapon, armour, accessory).
class RecastRow : public TableRow {
public:
    RECORD(RecastRow, TableRow);
    FIELD(double, maxBase, 0);
    FIELD(double, maxRandom, 0);
    FIELD(double, sEquip, 0);
    FIELD(double, sArmor, 0);
    FIELD(double, sAccessories, 0);
    FIELD(double, aEquip, 0);
    FIELD(double, aArmor, 0);
    FIELD(double, aAccessories, 0);
    FIELD(double, Equip, 0);
    FIELD(double, Armor, 0);
    FIELD(double, Accessories, 0);

    // The material of a grade (1 s, 2 a, another none) and a kind (0 weapon, 1 armour, another
    // accessory).
    double cost(int grade, int kind) const {
        if (grade == 1) return kind == 0 ? sEquip : kind == 1 ? sArmor : sAccessories;
        if (grade == 2) return kind == 0 ? aEquip : kind == 1 ? aArmor : aAccessories;
        return kind == 0 ? Equip : kind == 1 ? Armor : Accessories;
    }
};

inline constexpr SheetName<RecastRow> RECAST_SHEET{DatType::ZhuangBei_recast, "type"};

}  // namespace client::common::dat
