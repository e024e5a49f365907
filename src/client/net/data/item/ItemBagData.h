#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/item/ItemData.h"

namespace client::net::data::item {

// The item bag (module 7, action 1).
class ItemBagData : public ProtoObj {
public:
    ArrayObj<ItemData> items;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::item
