/*
 * Turns an item id into the name or description a window shows, by finding the id's kind and
 * reading the table that belongs to it. The three name methods differ in which kinds they treat
 * apart and in the field they read, so the same id can be named differently in each. All test the
 * two currency ids first, as these have fixed names and need no row. A missing row or an empty
 * field gives an empty string, never an error.
 */
#include "client/ui/displays/bag/ItemNames.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/dat/rows/SpiritRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/common/enum/ItemType.h"

namespace client::ui::displays::bag {

namespace {

namespace dat = common::dat;
using common::enum_::ItemType;

constexpr long long GOLD_ID = -1;
constexpr long long SILVER_ID = -2;
// A soul's id lies this far above its crew member's: 1000005 would lead to crew row 5.
constexpr long long SOUL_OFFSET = 1000000;
// Added to a fragment's id to reach its equipment: 3000012 would lead to row 12000012.
constexpr long long EQUIPMENT_OF_FRAGMENT = 9000000;

// Gives "" both for a key without a row and for a row without a name, so callers cannot tell the
// two apart.
template <class Row, class Key>
std::string nameOf(const dat::SheetName<Row>& sheet, const Key& key) {
    const Row* row = dat::row(sheet, key);
    return row ? row->name.value_or("") : std::string();
}

std::string itemName(long long itemid) {
    const auto* row = dat::itemRow(itemid);
    return row ? row->name.value_or("") : std::string();
}

// Reads the row's info name, where itemName reads its plain name; an item may have different texts
// in the two.
std::string infoName(long long itemid) {
    const auto* row = dat::itemRow(itemid);
    return row ? row->infoName() : std::string();
}

bool namedAtTop(std::string_view kind) {
    return kind == ItemType::Skill() || kind == ItemType::ZhuangBei() || kind == ItemType::Stone();
}

}  // namespace

std::string ItemNames::listName(long long itemid) {
    if (itemid == GOLD_ID) return GOLD;
    if (itemid == SILVER_ID) return SILVER;
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    // An id of no known kind ends here without a table lookup, unlike in chestName, which still
    // tries the item row.
    if (!kind) return {};
    if (*kind == ItemType::Stone()) return nameOf(dat::STONE_SHEET, itemid);
    if (*kind == ItemType::Spirit()) return nameOf(dat::SPIRIT_SHEET, itemid);
    if (*kind == ItemType::Soul()) {
        const std::string crew = nameOf(dat::ROLE_SHEET, itemid - SOUL_OFFSET);
        // The suffix is added only to a name that was found; otherwise an unknown crew member
        // would show as a bare "的灵魂".
        return crew.empty() ? crew : crew + "的灵魂";
    }
    if (*kind == ItemType::ZhuangBeiSuiPian()) {
        const std::string equip = nameOf(dat::ZHUANGBEI_SHEET, itemid + EQUIPMENT_OF_FRAGMENT);
        return equip.empty() ? equip : equip + "碎片";
    }
    if (*kind == ItemType::Skill() || *kind == ItemType::ZhuangBei()) return itemName(itemid);
    if (*kind == ItemType::Role()) return nameOf(dat::ROLE_SHEET, itemid);
    // Engravings and their fragments get one fixed name per kind, so different ids read the same
    // in the list.
    if (*kind == ItemType::Taben()) return "刻印";
    if (*kind == ItemType::TaBenSuiPian()) return "刻印 碎片";
    return infoName(itemid);
}

std::string ItemNames::chestName(long long itemid) {
    if (itemid == GOLD_ID) return GOLD;
    if (itemid == SILVER_ID) return SILVER;
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    if (kind && *kind == ItemType::Stone()) return nameOf(dat::STONE_SHEET, itemid);
    if (kind && namedAtTop(*kind)) return itemName(itemid);
    // Reached also when the kind is unknown; the result is then empty unless the item row exists.
    return infoName(itemid);
}

std::string ItemNames::cardName(long long itemid) {
    if (itemid == GOLD_ID) return GOLD;
    if (itemid == SILVER_ID) return SILVER;
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    if (!kind) return {};
    // Keeps an empty name empty, so the tail never stands alone.
    const auto partOf = [](std::string whole, const char* tail) { return whole.empty() ? whole : whole + tail; };
    // Souls and skill fragments get their source id from ItemType, whereas equipment fragments use
    // the fixed offset. The soul's tail here is "灵魂", without the "的" that listName adds.
    if (*kind == ItemType::Soul()) return partOf(nameOf(dat::ROLE_SHEET, ItemType::getSouldByFragment(itemid)), "灵魂");
    if (*kind == ItemType::ZhuangBeiSuiPian())
        return partOf(nameOf(dat::ZHUANGBEI_SHEET, itemid + EQUIPMENT_OF_FRAGMENT), "碎片");
    if (*kind == ItemType::CanJuan()) return partOf(itemName(ItemType::getSkillIdFromCanjuanId(itemid)), "碎片");
    if (*kind == ItemType::Stone()) return nameOf(dat::STONE_SHEET, itemid);
    if (*kind == ItemType::Skill() || *kind == ItemType::ZhuangBei()) return itemName(itemid);
    return infoName(itemid);
}

std::string ItemNames::chestDesc(long long itemid, int quantity) {
    // The only use of the quantity: 500 silver reads "500", while other prizes show their
    // description and no amount.
    if (itemid == GOLD_ID || itemid == SILVER_ID) return std::to_string(quantity);
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    if (kind && *kind == ItemType::Stone()) {
        const auto* row = dat::row(dat::STONE_SHEET, itemid);
        return row ? row->desc.value_or("") : std::string();
    }
    if (kind && namedAtTop(*kind)) {
        const auto* row = dat::itemRow(itemid);
        return row ? row->desc.value_or("") : std::string();
    }
    return infoDesc(itemid);
}

// Also serves as the last resort of chestDesc, so a change here alters the chest rows as well as
// the item window.
std::string ItemNames::infoDesc(long long itemid) {
    const auto* row = dat::itemRow(itemid);
    return row ? row->infoDesc() : std::string();
}

}  // namespace client::ui::displays::bag
