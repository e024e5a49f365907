#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::cz {

// A rebate tier claimed (module 28, action 2).
class CzHuodongGainRes : public ProtoObj {
public:
    RECORD(CzHuodongGainRes);
    FIELD(int, chargeTotal, 0);
    FIELD(bool, success, false);
    // The new claim states.
    FIELD(Json, resultGainInfo);
};

}  // namespace client::net::data::huodong::cz
