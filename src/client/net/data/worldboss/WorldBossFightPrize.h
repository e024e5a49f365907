#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::worldboss {

// The prize of one attack (module 27, action 6).
class WorldBossFightPrize : public ProtoObj {
public:
    static constexpr int REWARD_ITEM = 25070001;

    // Count of the reward item 25070001.
    int quantity = 0;
    int yinbi = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::worldboss
