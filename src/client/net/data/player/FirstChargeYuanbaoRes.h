#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

// The first-recharge gold granted (module 3, action 12).
class FirstChargeYuanbaoRes : public ProtoObj {
public:
    RECORD(FirstChargeYuanbaoRes);
    FIELD(int, charge, 0);
};

}  // namespace client::net::data::player
