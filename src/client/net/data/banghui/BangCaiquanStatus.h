#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangCaiquanMember.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// The rock-paper-scissors game (module 34, action 18).
class BangCaiquanStatus : public ProtoObj {
public:
    RECORD(BangCaiquanStatus);
    // Seconds left for the waiting defender; above 0 a defender is waiting.
    FIELD(int, delay, 0);
    // Games played today.
    FIELD(int, caiquan_count, 0);
    FIELD(int, in_progress, 0);
    FIELD(BangCaiquanMember, defender);
    FIELD(BangCaiquanMember, attacker);
    // Latest game results.
    FIELD(ArrayObj<BangEvent>, events);

    bool hasDefender() const { return delay > 0; }
};

}  // namespace client::net::data::banghui
