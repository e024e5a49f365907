#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// The war prize taken (module 34, action 31).
class BangWarPrize : public ProtoObj {
public:
    // Chests won by the guild, distributed by the leader.
    int total = 0;
    int gain = 0;
    // Silver the player's crew won.
    int yinbi = 0;
    // Stage prize items the player's crew won.
    int itemCount = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
