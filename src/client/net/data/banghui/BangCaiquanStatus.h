#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangCaiquanMember.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// The rock-paper-scissors game (module 34, action 18).
class BangCaiquanStatus : public ProtoObj {
public:
    // Seconds left for the waiting defender; above 0 a defender is waiting.
    int delay = 0;
    // Games played today.
    int caiquan_count = 0;
    int in_progress = 0;
    BangCaiquanMember defender;
    BangCaiquanMember attacker;
    // Latest game results.
    ArrayObj<BangEvent> events;

    bool hasDefender() const { return delay > 0; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
