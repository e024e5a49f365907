#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// The war's prize state (module 34, action 36).
class BangWarPrizeStatus : public ProtoObj {
public:
    RECORD(BangWarPrizeStatus);
    // Stages passed today.
    FIELD(int, round, 0);
    // 1 once the prize was taken.
    FIELD(int, prizeGained, 0);
    // Minutes since the fight began.
    FIELD(int, time, 0);
    FIELD(ArrayObj<BangEvent>, events);
};

}  // namespace client::net::data::banghui
