/*
 * Answers a tap on a prize by choosing between a short notice and a window, according to the
 * item's type. show asks noticeText first; a non-empty text is shown as a system notice and ends
 * the call, while an empty one lets the type pick a window. The contents of a gift pack come from
 * giftContents, which prefers the data sent with the prize to the pack's sheet row. Names and
 * amounts are looked up in the data sheets and the role data, with fixed offsets leading from a
 * fragment or soul to the thing it makes.
 */
#include "client/ui/displays/reward/ItemPreview.h"

#include <cmath>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/NumberRow.h"
#include "client/common/dat/rows/RoleRecruitRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/common/dat/rows/TuoBenRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"

namespace client::ui::displays::reward {

namespace {

using common::enum_::ItemType;
using net::data::EcmaConvert;

// The soul offset is subtracted to reach the role, so soul 1000005 belongs to role 5. The two
// fragment offsets are added to reach the finished item. The pack range includes its first id and
// excludes its end.
constexpr long long SOUL_OFFSET = 1000000;
constexpr long long EQUIP_FRAGMENT_OFFSET = 9000000;
constexpr long long ENGRAVING_FRAGMENT_OFFSET = 14000000;
constexpr long long DYNAMIC_PACK_FIRST = 23030000;
constexpr long long DYNAMIC_PACK_END = 23040000;

std::string engravingName(long long id) {
    return common::dat::text(common::dat::row(common::dat::TUOBEN_SHEET, id), &common::dat::TuoBenRow::name);
}

// The piece's name is found under the shifted id, but the number needed under the fragment's own
// id. Without a row for the piece there is no text. A missing or NaN number only leaves a gap in
// the sentence.
std::string equipFragmentText(long long id) {
    const auto* equip = common::dat::row(common::dat::ZHUANGBEI_SHEET, id + EQUIP_FRAGMENT_OFFSET);
    if (!equip) return {};
    const auto* need = common::dat::row(common::dat::EQUIP_FRAGMENT_SHEET, id);
    const std::string count = need && !std::isnan(need->value) ? engine::codec::numberToText(need->value) : "";
    return common::dat::text(equip, &common::dat::ItemRow::name) + "的碎片，集齐" + count + "可合成";
}

// Gives no text for an unknown role. The number of souls depends on the role's apt, not on the
// role itself.
std::string soulText(long long id) {
    const auto* role = croe::GameHandle::getInstance().data().roleData->roleDats().find(id - SOUL_OFFSET);
    if (!role) return {};
    static constexpr const char* LETTERS[] = {"A", "B", "C", "D"};
    // The range test guards the array: apt 1 to 4 picks A to D, so 2 picks B. Any other value
    // leaves the number out of the sentence.
    const auto* recruit =
        role->apt >= 1 && role->apt <= 4
            ? ::client::common::dat::row(::client::common::dat::ROLE_RECRUIT_SHEET, LETTERS[role->apt - 1])
            : nullptr;
    return role->name.value_or("") + "的灵魂,集齐" + (recruit ? engine::codec::numberToText(recruit->souls) : "") +
           "可合成";
}

std::string gemName(long long id) {
    return common::dat::text(common::dat::row(common::dat::STONE_SHEET, id), &common::dat::StoneRow::name);
}

// Hands the window over to the pop-up manager, which owns it from then on. A null window is
// ignored.
void pop(std::unique_ptr<components::VJBaseControl> window) {
    if (window) components::KLPopUpManager::addPopUp(std::move(window), true);
}

// The id is narrowed to int, so it must fit one. Negative ids are used too, for the two kinds of
// money in giftContents.
net::data::item::SimpleItemData itemOf(long long id, int quantity) {
    net::data::item::SimpleItemData item;
    item.itemid = static_cast<int>(id);
    item.quantity = quantity;
    return item;
}

}  // namespace

// An empty result tells show to go on and look for a window. The count matters only for the two
// currencies; the other texts name the item alone.
std::string ItemPreview::noticeText(long long itemId, int count) {
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return {};
    if (*kind == ItemType::YinBi()) return std::to_string(count) + "银币";
    if (*kind == ItemType::YuanBao()) return std::to_string(count) + "元宝";
    if (*kind == ItemType::Taben()) return engravingName(itemId);
    if (*kind == ItemType::TaBenSuiPian()) {
        const std::string name = engravingName(itemId + ENGRAVING_FRAGMENT_OFFSET);
        // The suffix is added only to a name that was found, so an unknown engraving gives an
        // empty text and not a bare suffix.
        return name.empty() ? name : name + " 碎片";
    }
    if (*kind == ItemType::ZhuangBeiSuiPian()) return equipFragmentText(itemId);
    if (*kind == ItemType::Soul()) return soulText(itemId);
    if (*kind == ItemType::Stone()) return gemName(itemId);
    return {};
}

// Lists what a pack holds. An object in extra with a "name" key decides alone: if its "items" is
// missing or is not an array, the list is empty and the sheet is not asked.
std::vector<net::data::item::SimpleItemData> ItemPreview::giftContents(long long itemId, const Json& extra) {
    std::vector<net::data::item::SimpleItemData> items;
    if (extra.is_object() && extra.contains("name")) {
        const auto list = extra.find("items");
        if (list != extra.end() && list->is_array())
            for (const Json& entry : *list)
                if (entry.is_object())
                    items.push_back(itemOf(EcmaConvert::toInt32(entry.value("itemid", Json(0))),
                                           EcmaConvert::toInt32(entry.value("quantity", Json(0)))));
        return items;
    }
    const auto* row = common::dat::row(common::dat::LIBAO_SHEET, itemId);
    if (!row || !row->spec.params) return items;
    const auto& params = *row->spec.params;
    for (const auto& entry : params.items) items.push_back(itemOf(entry.id, entry.count));
    // Money follows the items as entries with the ids -2 for point and -1 for cash, and only when
    // above zero. Three items with 50 point and no cash give four entries, the last being -2 with
    // quantity 50.
    if (params.money.point > 0) items.push_back(itemOf(-2, params.money.point));
    if (params.money.cash > 0) items.push_back(itemOf(-1, params.money.cash));
    return items;
}

// The notice is tried before any window. An item of unknown type, or of a type with neither a text
// nor a window, shows nothing; so does a fragment whose row is missing.
void ItemPreview::show(long long itemId, int count, const Json& extra, int poolId) {
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return;
    const std::string notice = noticeText(itemId, count);
    if (!notice.empty()) return croe::GameHandle::getInstance().addSystemNotice(notice);
    if (*kind == ItemType::ZhuangBei()) {
        data::openWindow(data::EquipDataManager::VIEW_EQUIP_WINDOW, data::EquipDataManager::basePiece(int(itemId)));
        return;
    }
    if (*kind == ItemType::LiBao()) {
        // Ids 23030000 to 23039999 count as dynamic, and 23040000 no longer does. The flag only
        // chooses the name passed to the window; the contents are found in the same way for both.
        const bool dynamic = itemId >= DYNAMIC_PACK_FIRST && itemId < DYNAMIC_PACK_END;
        return pop(
            std::make_unique<bag::LiBaoInfoWindow>(giftContents(itemId, extra), dynamic ? "dongtailibao" : "libao"));
    }
    if (*kind == ItemType::Skill()) {
        data::openWindow(data::SkillDataManager::VIEW_SKILL_WINDOW, data::SkillDataManager::baseSkill(int(itemId)));
        return;
    }
    if (*kind == ItemType::Role()) {
        data::openWindow(data::RoleDataManger::VIEW_ROLE_WINDOW,
                         croe::GameHandle::getInstance().data().roleData->baseRole(static_cast<int>(itemId)));
        return;
    }
    if (*kind == ItemType::Spirit()) {
        // This is the one window here that is given the caller's texture pool id along with the
        // item.
        data::openWindow(SHELL_WINDOW, {itemId, poolId});
        return;
    }
    if (*kind == ItemType::FuZhu() || *kind == ItemType::TeShu())
        return pop(std::make_unique<bag::ItemInfoWindow>(itemId, bag::ItemInfoWindow::TITLE, true));
}

}  // namespace client::ui::displays::reward
