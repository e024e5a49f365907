#pragma once

#include "client/ui/components/KLCell.h"
#include "client/ui/data/JingLianCaiLiaoData.h"

namespace client::ui::displays::equip::jinglian {

// One refining material, 100 x 100: the plain frame, the item's small picture and, when the bag
// holds the item, a badge with the units left to choose; a material the bag lacks stays under
// its mask, with no badge.
class EquipCaiLiaoCell : public components::KLCell {
public:
    EquipCaiLiaoCell(data::JingLianCaiLiaoData material, int poolId);

    const data::JingLianCaiLiaoData& cellData() const { return _material; }
    int itemid() const { return _material.itemid; }
    // The number on the badge; 0 without one.
    int count() const { return _badge ? _count : 0; }
    // Shows the number on the badge; a cell without a badge ignores it.
    void setCount(int count);
    // The badge shows the bag's count again.
    void recsetCount();

private:
    data::JingLianCaiLiaoData _material;
    bool _badge = false;
    int _count = 0;
};

}  // namespace client::ui::displays::equip::jinglian
