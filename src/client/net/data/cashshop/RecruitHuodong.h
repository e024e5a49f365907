#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::cashshop {

// The extra prize of a recruit activity.
class RecruitHuodong : public ProtoObj {
public:
    // Position in items of the prize won.
    int pos = 0;
    // The prizes rolled over.
    ArrayObj<item::SimpleItemData> items;

    // With no items no roll is shown.
    bool hasRoll() const { return !items.empty(); }
    // The prize won, or null when pos is outside items.
    const item::SimpleItemData* wonItem() const { return items.at(pos); }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::cashshop
