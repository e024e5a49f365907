#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

// The prize of one attack (module 27, action 6).
class WorldBossFightPrize : public ProtoObj {
public:
    RECORD(WorldBossFightPrize);
    static constexpr int REWARD_ITEM = 25070001;

    // Count of the reward item 25070001.
    FIELD(int, quantity, 0);
    FIELD(int, yinbi, 0);
};

}  // namespace client::net::data::worldboss
