/*
 * Answers questions about gems from the data sheets and the cached stone bag, and turns bags and
 * equipment pieces into rows for the lists. Nearly all of it is static and keeps no state; missing
 * sheets, rows or bags give a fallback value instead of an error. The one piece of state is a
 * reference to the last merge window opened, which showGemstoneLevelupPop sets and
 * updateStoneLevelUpPop uses to deliver a merge reply.
 */
#include "client/ui/displays/baoshi/GemStoneDataManger.h"

#include <algorithm>
#include <map>

#include "client/common/dat/rows/NumberRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/EquipXiangQianData.h"
#include "client/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"

namespace client::ui::displays::baoshi {

namespace {

using net::data::EcmaConvert;
using Json = engine::codec::Json;

// The icon of each gem attribute code.
const std::map<std::string, std::string, std::less<>> ATTR_ICONS = {
    {"HP", "hp+"},           {"ATK", "attack+"}, {"DEF", "define+"},   {"MP", "mp+"},        {"BSK", "baoji"},
    {"UNTI_BSK", "fangbao"}, {"AVD", "shanbi"},  {"HIT", "mingzhong"}, {"REDUCE", "gedang"}, {"REFLECT", "pozhao"},
};

// The number of a key in a sheet; none when the sheet or the key is missing.
template <class Key>
std::optional<int> sheetNumber(const common::dat::SheetName<common::dat::NumberRow>& name, const Key& key) {
    const auto* row = common::dat::row(name, key);
    if (!row) return std::nullopt;
    return row->number();
}

}  // namespace

GemStoneDataManger::GemStoneDataManger() = default;

// The sign of the id is kept: 27010305 gives 5 and -205 gives -5.
int GemStoneDataManger::levelOf(int gemId) { return gemId < 0 ? -(-gemId % 100) : gemId % 100; }

std::vector<StoneRow> GemStoneDataManger::getStoneInfo(const net::data::equip::StoneBagData* bag, int poolId,
                                                       bool byLevel) {
    std::vector<StoneRow> rows;
    if (!bag) return rows;
    for (const auto& item : bag->items)
        rows.push_back(StoneRow{poolId, item.itemid, item.quantity, levelOf(item.itemid)});
    // The sort is stable, so gems of equal level stay in bag order.
    if (byLevel)
        std::stable_sort(rows.begin(), rows.end(), [](const StoneRow& a, const StoneRow& b) { return a.lv > b.lv; });
    return rows;
}

std::vector<StoneSlotRow> GemStoneDataManger::getbaoshiStats(const data::EquipXiangQianData* model, int poolId) {
    std::vector<StoneSlotRow> rows;
    // A missing piece and a piece without a slot list both give no rows.
    if (!model || !model->stones) return rows;
    const auto& stones = *model->stones;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        StoneSlotRow row;
        row.index = static_cast<int>(i);
        row.poolid = poolId;
        row.qianhuaLevel = model->qianhuaLevel;
        row.attr = model->attr;
        row.attrType = model->attrType;
        row.equipid = model->equipid;
        row.uid = model->uid;
        // The strengthening level decides open or locked first, then a set gem replaces that
        // state. A gem therefore shows even in a slot the level would lock; the order of these two
        // lines matters.
        row.itemid = model->qianhuaLevel >= slotOpenLevel(row.index) ? StoneSlotRow::OPEN : StoneSlotRow::LOCKED;
        if (stones[i] > GEM_ID_FLOOR) row.itemid = stones[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

// With needs of 0, 10 and 20 for levels 1, 2 and 3, a strengthening level of 15 gives 2. Each
// entry is checked and the maximum kept, so the order of the sheet's keys does not matter.
int GemStoneDataManger::getStoneMaxLevelByQhLevle(int strengthLevel) {
    int best = -1;
    for (const auto& [key, need] : common::dat::sheet(common::dat::STONE_LEVEL_SHEET).entries()) {
        const int level = EcmaConvert::toInt32(Json(key));
        if (need.number() <= strengthLevel) best = std::max(best, level);
    }
    return best;
}

// Returns the quantity of the first matching entry and does not add up several. Zero means either
// that the gem is absent or that no bag is cached yet.
int GemStoneDataManger::getStoneCountByStoneid(int gemId) {
    const auto bag = croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::BAOSHI_OPEN_RES);
    if (!bag) return 0;
    for (const auto& item : bag->items)
        if (item.itemid == gemId) return item.quantity;
    return 0;
}

std::string GemStoneDataManger::getAttrType(int gemId) {
    const auto* row = common::dat::row(common::dat::STONE_SHEET, gemId);
    const auto icon = ATTR_ICONS.find(common::dat::text(row, &common::dat::StoneRow::attrType));
    return icon != ATTR_ICONS.end() ? icon->second : "hp+";
}

// Callers test level >= this value, so under both fallbacks a slot counts as open at level 0 and
// above.
int GemStoneDataManger::slotOpenLevel(int slot) {
    if (common::dat::sheet(common::dat::STONE_SLOT_SHEET).empty()) return -1;
    return sheetNumber(common::dat::STONE_SLOT_SHEET, slot).value_or(0);
}

int GemStoneDataManger::levelRequirement(int gemLevel) {
    return sheetNumber(common::dat::STONE_LEVEL_SHEET, gemLevel).value_or(0);
}

std::optional<StoneInfo> GemStoneDataManger::stoneInfo(int gemId) {
    using common::dat::StoneRow;
    const auto* row = common::dat::row(common::dat::STONE_SHEET, gemId);
    if (!row) return std::nullopt;
    return StoneInfo{common::dat::text(row, &StoneRow::name), common::dat::text(row, &StoneRow::desc),
                     common::dat::text(row, &StoneRow::attrType), row->attrValue};
}

void GemStoneDataManger::showGemstoneLevelupPop(const StoneRow& row) {
    auto window = std::make_unique<GemstoneLevelUpPopWindow>(row);
    // The reference is taken before the move, which hands the window to the popup manager and
    // leaves the local pointer empty. Opening another window replaces the reference, so replies go
    // to the newest one.
    _levelUpPop = window.get();
    components::KLPopUpManager::addPopUp(std::move(window), true);
}

GemstoneLevelUpPopWindow* GemStoneDataManger::levelUpPop() const { return _levelUpPop.get(); }

void GemStoneDataManger::updateStoneLevelUpPop(const net::data::equip::MergeStoneRes& res) {
    // A window that has closed is gone: the reply has nowhere to go.
    if (GemstoneLevelUpPopWindow* window = _levelUpPop.get(); window && !window->disposed()) window->updateView(res);
}

int GemStoneDataManger::mergeReqNum() {
    return sheetNumber(common::dat::STONE_INFO_SHEET, std::string_view("mergeReqNum")).value_or(DEFAULT_MERGE_REQ_NUM);
}

}  // namespace client::ui::displays::baoshi
