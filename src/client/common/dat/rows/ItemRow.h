#pragma once

#include <optional>
#include <string>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/common/dat/rows/ItemInfoRow.h"
#include "client/common/dat/rows/ItemSpecRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// An item's row in the tables keyed by item id: skills, equipment, gift packs, auxiliary and
// special items. The five tables share their columns; each fills the ones of its kind.
class ItemRow : public TableRow {
public:
    RECORD(ItemRow, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    // The grade, 1 the best; unset in the tables that have none.
    FIELD(double, aptitude, net::data::UNSET_NUMBER);
    // The attribute an equipment piece or a skill works on ("ATK", "HP", ...).
    FIELD(String, type);
    FIELD(String, skillType);
    FIELD(double, base, 0);
    FIELD(double, add, 0);
    FIELD(int, price, 0);
    // The fragments a skill is merged from.
    FIELD(int, merge, 0);
    // A skill's fruit kind (its mark on the skill icon); 0 none.
    FIELD(int, fruitType, 0);
    FIELD(ItemSpecRow, spec);
    // The bag's own name and description, in the tables that give them.
    FIELD(std::optional<ItemInfoRow>, info);

    // The info's name and description; empty without them.
    std::string infoName() const;
    std::string infoDesc() const;
    // The name the bag shows: the info's name, or the row's own where the info has none.
    std::string shownName() const;
    // The description beside it: the info's, or the row's own where the info has none.
    std::string shownDesc() const;
    // The info's name and description in a row that has an info, else the row's own.
    std::string infoOrRowName() const;
    std::string infoOrRowDesc() const;
    // The grade as the table writes it ("3"); empty when unset.
    std::string aptitudeText() const;
    // The grade as a whole number; 0 when unset.
    int grade() const;
};

inline constexpr SheetName<ItemRow> SKILL_SHEET{DatType::Skill, {}};
inline constexpr SheetName<ItemRow> ZHUANGBEI_SHEET{DatType::ZhuangBei, {}};
inline constexpr SheetName<ItemRow> LIBAO_SHEET{DatType::LiBao, {}};
inline constexpr SheetName<ItemRow> FUZHU_SHEET{DatType::FuZhu, {}};
inline constexpr SheetName<ItemRow> TESHU_SHEET{DatType::TeShu, {}};

// The row of an item of the kinds whose table is keyed by item id (skills, equipment, gift
// packs, auxiliary and special items); null for another kind or an id without a row.
const ItemRow* itemRow(long long id);

}  // namespace client::common::dat
