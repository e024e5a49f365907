#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

// A cross-server prize received (module 13, action 28).
class WorldPrizeRes : public ProtoObj {
public:
    RECORD(WorldPrizeRes);
    FIELD(int, itemid, 0);
    FIELD(int, count, 0);
    // Cross-server points afterwards.
    FIELD(int, kuafuScore, 0);
};

}  // namespace client::net::data::arena
