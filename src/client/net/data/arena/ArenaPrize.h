#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::arena {

// An arena prize taken (module 13, action 5).
class ArenaPrize : public ProtoObj {
public:
    int prizeId = 0;
    int itemId = 0;
    int itemCount = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::arena
