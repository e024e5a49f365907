#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::item {

// An item id with a quantity (module 6, action 19, and nested in bags, prizes and shop records).
class SimpleItemData : public ProtoObj {
public:
    int itemid = 0;
    int quantity = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::item
