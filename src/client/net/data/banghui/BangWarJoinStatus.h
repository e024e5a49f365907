#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangEvent.h"
#include "engine/codec/Json.h"

namespace client::net::data::banghui {

// The war's sign-up state (module 34, action 37).
class BangWarJoinStatus : public ProtoObj {
public:
    RECORD(BangWarJoinStatus);
    // 0 open, 1 signed up, 2 formation, 3 formation closed, 4 fighting.
    FIELD(int, status, 0);
    // In state 3: seconds until the fight.
    FIELD(int, time, 0);
    FIELD(ArrayObj<BangEvent>, events);
    // The player's token bonuses: hit points, attack, defence, mana (percent).
    FIELD(ArrayObj<Json>, attrs);

    // A token bonus; 0 when attrs is absent or shorter.
    int attr(int index) const;
};

}  // namespace client::net::data::banghui
