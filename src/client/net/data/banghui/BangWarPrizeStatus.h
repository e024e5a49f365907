#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// The war's prize state (module 34, action 36).
class BangWarPrizeStatus : public ProtoObj {
public:
    // Stages passed today.
    int round = 0;
    // 1 once the prize was taken.
    int prizeGained = 0;
    // Minutes since the fight began.
    int time = 0;
    ArrayObj<BangEvent> events;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
