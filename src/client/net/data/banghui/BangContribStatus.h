#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// The construction state (module 34, action 17).
class BangContribStatus : public ProtoObj {
public:
    RECORD(BangContribStatus);
    // Above 0: the player has already built today.
    FIELD(int, contrib, 0);
    FIELD(ArrayObj<BangEvent>, events);
};

}  // namespace client::net::data::banghui
