#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::cashshop {

// A purchase (module 17, action 3).
class BuyItemRes : public ProtoObj {
public:
    // The shop entry bought.
    int sn = 0;
    int count = 0;
    int itemid = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::cashshop
