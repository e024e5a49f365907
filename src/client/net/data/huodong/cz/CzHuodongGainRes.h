#pragma once

#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::cz {

// A rebate tier claimed (module 28, action 2).
class CzHuodongGainRes : public ProtoObj {
public:
    int chargeTotal = 0;
    bool success = false;
    // The new claim states.
    Json resultGainInfo;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
