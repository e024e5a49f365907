#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// A prize of the ship upkeep.
class CanBaiItem : public ProtoObj {
public:
    // 0 for none.
    int itemid = 0;
    int quantity = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
