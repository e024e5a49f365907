#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::cz {

// The recharge rebate (module 28, action 1).
class CzHuodongQueryRes : public ProtoObj {
public:
    RECORD(CzHuodongQueryRes);
    // The running rebate activity; above 0 shows the rebate button.
    FIELD(int, huoDongId, 0);
    FIELD(int, chargeTotal, 0);
    // Claim states: total and every, entries with index and value.
    FIELD(Json, resultGainInfo);
    // When asked for: info (beginTime, endTime, desc) and actions (total, every tiers).
    FIELD(Json, resource);
};

}  // namespace client::net::data::huodong::cz
