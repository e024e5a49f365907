#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

// The rank prize at the end of the event (module 27, action 7).
class WorldBossPaihangPrize : public ProtoObj {
public:
    RECORD(WorldBossPaihangPrize);
    FIELD(int, yinbi, 0);
    FIELD(int, yuanbao, 0);
    // Count of the reward item 25070001.
    FIELD(int, quantity, 0);
    FIELD(int, rank, 0);
    // Item id of the souls won.
    FIELD(int, hunPoId, 0);
    FIELD(int, hunPoCount, 0);
};

}  // namespace client::net::data::worldboss
