#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

// A spending-rebate or invitation claim (module 28, actions 12, 14 and 32).
class ConsumeHuodongGainRes : public ProtoObj {
public:
    RECORD(ConsumeHuodongGainRes);
    FIELD(int, amount, 0);
};

}  // namespace client::net::data::huodong::cz
