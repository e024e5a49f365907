#include "client/ui/displays/bag/ItemNames.h"

#include "client/common/dat/DatTool.h"
#include "client/common/enum/ItemType.h"
#include "client/ui/components/CellParts.h"
#include "engine/codec/Json.h"

namespace client::ui::displays::bag {

namespace {

using common::dat::DatTool;
using common::enum_::ItemType;
using components::cellParts::text;

constexpr long long GOLD_ID = -1;
constexpr long long SILVER_ID = -2;
constexpr long long SOUL_OFFSET = 1000000;
constexpr long long EQUIPMENT_OF_FRAGMENT = 9000000;

std::string sheetName(const char* table, long long itemid) {
    return text(DatTool::getDatObj(table, "items"), std::to_string(itemid) + ".name");
}

bool namedAtTop(std::string_view kind) {
    return kind == ItemType::Skill() || kind == ItemType::ZhuangBei() || kind == ItemType::Stone();
}

}  // namespace

std::string ItemNames::listName(long long itemid) {
    if (itemid == GOLD_ID) return GOLD;
    if (itemid == SILVER_ID) return SILVER;
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    if (!kind) return {};
    if (*kind == ItemType::Stone()) return sheetName("Stone", itemid);
    if (*kind == ItemType::Spirit()) return sheetName("Spirit", itemid);
    if (*kind == ItemType::Soul()) {
        const std::string crew = text(DatTool::getRoleObj(itemid - SOUL_OFFSET), "name");
        return crew.empty() ? crew : crew + "的灵魂";
    }
    if (*kind == ItemType::ZhuangBeiSuiPian()) {
        const std::string equip = text(DatTool::getDatObj("ZhuangBei", itemid + EQUIPMENT_OF_FRAGMENT), "name");
        return equip.empty() ? equip : equip + "碎片";
    }
    if (*kind == ItemType::Skill() || *kind == ItemType::ZhuangBei()) return text(DatTool::getItemObj(itemid), "name");
    if (*kind == ItemType::Role()) return text(DatTool::getRoleObj(itemid), "name");
    if (*kind == ItemType::Taben()) return "刻印";
    if (*kind == ItemType::TaBenSuiPian()) return "刻印 碎片";
    return text(DatTool::getItemObj(itemid), "info.name");
}

std::string ItemNames::chestName(long long itemid) {
    if (itemid == GOLD_ID) return GOLD;
    if (itemid == SILVER_ID) return SILVER;
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    if (kind && *kind == ItemType::Stone()) return sheetName("Stone", itemid);
    if (kind && namedAtTop(*kind)) return text(DatTool::getItemObj(itemid), "name");
    return text(DatTool::getItemObj(itemid), "info.name");
}

std::string ItemNames::chestDesc(long long itemid, int quantity) {
    if (itemid == GOLD_ID || itemid == SILVER_ID) return std::to_string(quantity);
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    if (kind && *kind == ItemType::Stone())
        return text(DatTool::getDatObj("Stone", "items"), std::to_string(itemid) + ".desc");
    if (kind && namedAtTop(*kind)) return text(DatTool::getItemObj(itemid), "desc");
    return infoDesc(itemid);
}

std::string ItemNames::infoDesc(long long itemid) { return text(DatTool::getItemObj(itemid), "info.desc"); }

}  // namespace client::ui::displays::bag
