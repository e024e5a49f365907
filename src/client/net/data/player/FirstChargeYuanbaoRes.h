#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::player {

// The first-recharge gold granted (module 3, action 12).
class FirstChargeYuanbaoRes : public ProtoObj {
public:
    int charge = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
