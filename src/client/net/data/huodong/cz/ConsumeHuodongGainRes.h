#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong::cz {

// A spending-rebate or invitation claim (module 28, actions 12, 14 and 32).
class ConsumeHuodongGainRes : public ProtoObj {
public:
    int amount = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
