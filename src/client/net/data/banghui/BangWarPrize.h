#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// The war prize taken (module 34, action 31).
class BangWarPrize : public ProtoObj {
public:
    RECORD(BangWarPrize);
    // Chests won by the guild, distributed by the leader.
    FIELD(int, total, 0);
    FIELD(int, gain, 0);
    // Silver the player's crew won.
    FIELD(int, yinbi, 0);
    // Stage prize items the player's crew won.
    FIELD(int, itemCount, 0);
};

}  // namespace client::net::data::banghui
