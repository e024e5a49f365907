#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// The player's token bonuses in percent (module 34, action 38).
class BangWarLingStatus : public ProtoObj {
public:
    RECORD(BangWarLingStatus);
    FIELD(int, hp, 0);
    FIELD(int, atk, 0);
    FIELD(int, def, 0);
    FIELD(int, mp, 0);
    FIELD(ArrayObj<BangEvent>, events);
};

}  // namespace client::net::data::banghui
