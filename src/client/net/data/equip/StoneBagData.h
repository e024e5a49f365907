#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::equip {

// Gems owned (module 5, action 11).
class StoneBagData : public ProtoObj {
public:
    ArrayObj<item::SimpleItemData> items;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::equip
