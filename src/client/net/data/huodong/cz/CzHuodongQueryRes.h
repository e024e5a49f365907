#pragma once

#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::cz {

// The recharge rebate (module 28, action 1).
class CzHuodongQueryRes : public ProtoObj {
public:
    // The running rebate activity; above 0 shows the rebate button.
    int huoDongId = 0;
    int chargeTotal = 0;
    // Claim states: total and every, entries with index and value.
    Json resultGainInfo;
    // When asked for: info (beginTime, endTime, desc) and actions (total, every tiers).
    Json resource;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
