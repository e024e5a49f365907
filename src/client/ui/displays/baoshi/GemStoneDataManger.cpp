#include "client/ui/displays/baoshi/GemStoneDataManger.h"

#include <algorithm>
#include <map>

#include "client/common/dat/DatTool.h"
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

using common::dat::DatTool;
using net::data::EcmaConvert;
using Json = engine::codec::Json;

// The icon of each gem attribute code.
const std::map<std::string, std::string, std::less<>> ATTR_ICONS = {
    {"HP", "hp+"},           {"ATK", "attack+"}, {"DEF", "define+"},   {"MP", "mp+"},        {"BSK", "baoji"},
    {"UNTI_BSK", "fangbao"}, {"AVD", "shanbi"},  {"HIT", "mingzhong"}, {"REDUCE", "gedang"}, {"REFLECT", "pozhao"},
};

// A number member of a sheet; none when the sheet or the member is missing.
std::optional<int> sheetNumber(const char* sheet, const std::string& key) {
    const auto obj = DatTool::getDatObj("Stone", sheet);
    if (!obj || !obj->is_object()) return std::nullopt;
    const auto it = obj->find(key);
    if (it == obj->end()) return std::nullopt;
    return EcmaConvert::toInt32(*it);
}

}  // namespace

GemStoneDataManger::GemStoneDataManger() = default;

int GemStoneDataManger::levelOf(int gemId) { return gemId < 0 ? -(-gemId % 100) : gemId % 100; }

std::vector<StoneRow> GemStoneDataManger::getStoneInfo(const net::data::equip::StoneBagData* bag, int poolId,
                                                       bool byLevel) {
    std::vector<StoneRow> rows;
    if (!bag) return rows;
    for (const auto& item : bag->items)
        rows.push_back(StoneRow{poolId, item.itemid, item.quantity, levelOf(item.itemid)});
    if (byLevel)
        std::stable_sort(rows.begin(), rows.end(), [](const StoneRow& a, const StoneRow& b) { return a.lv > b.lv; });
    return rows;
}

std::vector<StoneSlotRow> GemStoneDataManger::getbaoshiStats(const data::EquipXiangQianData* model, int poolId) {
    std::vector<StoneSlotRow> rows;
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
        row.itemid = model->qianhuaLevel >= slotOpenLevel(row.index) ? StoneSlotRow::OPEN : StoneSlotRow::LOCKED;
        if (stones[i] > GEM_ID_FLOOR) row.itemid = stones[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

int GemStoneDataManger::getStoneMaxLevelByQhLevle(int strengthLevel) {
    const auto sheet = DatTool::getDatObj("Stone", "level");
    if (!sheet || !sheet->is_object()) return -1;
    int best = -1;
    for (const auto& [key, need] : sheet->items()) {
        const int level = EcmaConvert::toInt32(Json(key));
        if (EcmaConvert::toInt32(need) <= strengthLevel) best = std::max(best, level);
    }
    return best;
}

int GemStoneDataManger::getStoneCountByStoneid(int gemId) {
    const auto bag = croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::BAOSHI_OPEN_RES);
    if (!bag) return 0;
    for (const auto& item : bag->items)
        if (item.itemid == gemId) return item.quantity;
    return 0;
}

std::string GemStoneDataManger::getAttrType(int gemId) {
    const auto items = DatTool::getDatObj("Stone", "items");
    if (items && items->is_object()) {
        const auto row = items->find(std::to_string(gemId));
        if (row != items->end() && row->is_object()) {
            const auto type = row->find("attrType");
            if (type != row->end() && type->is_string()) {
                const auto icon = ATTR_ICONS.find(type->get<std::string>());
                if (icon != ATTR_ICONS.end()) return icon->second;
            }
        }
    }
    return "hp+";
}

int GemStoneDataManger::slotOpenLevel(int slot) {
    const auto sheet = DatTool::getDatObj("Stone", "equip");
    if (!sheet || !sheet->is_object()) return -1;
    return sheetNumber("equip", std::to_string(slot)).value_or(0);
}

int GemStoneDataManger::levelRequirement(int gemLevel) {
    return sheetNumber("level", std::to_string(gemLevel)).value_or(0);
}

std::optional<StoneInfo> GemStoneDataManger::stoneInfo(int gemId) {
    const auto items = DatTool::getDatObj("Stone", "items");
    if (!items || !items->is_object()) return std::nullopt;
    const auto row = items->find(std::to_string(gemId));
    if (row == items->end() || !row->is_object()) return std::nullopt;
    auto text = [&](const char* key) {
        const auto it = row->find(key);
        return it != row->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto value = row->find("attrValue");
    return StoneInfo{text("name"), text("desc"), text("attrType"),
                     value == row->end() ? 0 : EcmaConvert::toInt32(*value)};
}

void GemStoneDataManger::showGemstoneLevelupPop(const StoneRow& row) {
    auto window = std::make_unique<GemstoneLevelUpPopWindow>(row);
    _levelUpPop = window.get();
    components::KLPopUpManager::addPopUp(std::move(window), true);
}

GemstoneLevelUpPopWindow* GemStoneDataManger::levelUpPop() const { return _levelUpPop.get(); }

void GemStoneDataManger::updateStoneLevelUpPop(const net::data::equip::MergeStoneRes& res) {
    // A window that has closed is gone: the reply has nowhere to go.
    if (GemstoneLevelUpPopWindow* window = _levelUpPop.get(); window && !window->disposed()) window->updateView(res);
}

int GemStoneDataManger::mergeReqNum() { return sheetNumber("info", "mergeReqNum").value_or(DEFAULT_MERGE_REQ_NUM); }

}  // namespace client::ui::displays::baoshi
