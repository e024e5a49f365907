#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::item {

// An item id with a quantity (module 6, action 19, and nested in bags, prizes and shop records).
class SimpleItemData : public ProtoObj {
public:
    RECORD(SimpleItemData);
    FIELD(int, itemid, 0);
    FIELD(int, quantity, 0);
};

}  // namespace client::net::data::item
