#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::arena {

// A cross-server prize received (module 13, action 28).
class WorldPrizeRes : public ProtoObj {
public:
    int itemid = 0;
    int count = 0;
    // Cross-server points afterwards.
    int kuafuScore = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::arena
