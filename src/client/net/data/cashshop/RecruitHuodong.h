#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::cashshop {

// The extra prize of a recruit activity.
class RecruitHuodong : public ProtoObj {
public:
    RECORD(RecruitHuodong);
    // Position in items of the prize won.
    FIELD(int, pos, 0);
    // The prizes rolled over.
    FIELD(ArrayObj<item::SimpleItemData>, items);

    // With no items no roll is shown.
    bool hasRoll() const { return !items.empty(); }
    // The prize won, or null when pos is outside items.
    const item::SimpleItemData* wonItem() const { return items.at(pos); }
};

}  // namespace client::net::data::cashshop
