/*
 * Draws a refining material and keeps the number of units still to be chosen. The bag's count at
 * construction settles whether the cell has a mask or a badge; later calls change the number, not
 * that choice.
 */
#include "client/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"

#include <memory>

#include "client/common/image/RIItemSmallIcon.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/components/CellData.h"
#include "client/ui/components/CellParts.h"
#include "client/ui/data/BagDataManager.h"
#include "engine/display/Image.h"

namespace client::ui::displays::equip::jinglian {

namespace {

int bagCount(int itemId) {
    const auto& bag = croe::GameHandle::getInstance().data().bagData;
    return bag ? bag->getItemCount(itemId) : 0;
}

}  // namespace

EquipCaiLiaoCell::EquipCaiLiaoCell(data::JingLianCaiLiaoData material, int poolId) : _material(material) {
    const int held = bagCount(_material.itemid);
    auto parts = std::make_shared<components::CellData>();
    parts->bg = components::cellParts::icon("head_5", true);
    parts->icon = std::make_unique<client::common::image::RIItemSmallIcon>(_material.itemid, poolId);
    if (held <= 0) parts->mask = components::cellParts::icon("head_mask");
    setData(std::move(parts));
    // Must be set before setCount, which returns at once while it is false.
    _badge = held > 0;
    setCount(held);
}

void EquipCaiLiaoCell::setCount(int count) {
    // The flag decides, not the number: a badge counted down to 0 stays and can be raised again by
    // recsetCount.
    if (!_badge) return;
    _count = count;
    KLCell::setCount(count);
}

void EquipCaiLiaoCell::recsetCount() { setCount(bagCount(_material.itemid)); }

}  // namespace client::ui::displays::equip::jinglian
