#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

// The quick-battle cool-down cleared (module 4, action 11).
class KillSweepCdRes : public ProtoObj {
public:
    RECORD(KillSweepCdRes);
    FIELD(int, cd, 0);
};

}  // namespace client::net::data::quest
