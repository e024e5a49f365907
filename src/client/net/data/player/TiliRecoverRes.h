#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

// Stamina and energy recovery times in seconds (module 3, action 14).
class TiliRecoverRes : public ProtoObj {
public:
    RECORD(TiliRecoverRes);
    FIELD(int, nextTiliInc, 0);
    FIELD(int, tiliFullSec, 0);
    FIELD(int, nextYizhiInc, 0);
    FIELD(int, YizhiFullSec, 0);
};

}  // namespace client::net::data::player
