#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/ItemData.h"

namespace client::net::data::item {

// The item bag (module 7, action 1).
class ItemBagData : public ProtoObj {
public:
    RECORD(ItemBagData);
    FIELD(ArrayObj<ItemData>, items);
};

}  // namespace client::net::data::item
