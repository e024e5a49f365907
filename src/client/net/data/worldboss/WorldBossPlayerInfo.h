#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::worldboss {

// The player's state in the world-boss fight (module 27, action 2).
class WorldBossPlayerInfo : public ProtoObj {
public:
    // Seconds until the player may attack again.
    int cd = 0;
    // Attacks so far.
    int count = 0;
    // Paid attacks bought so far.
    int buyCount = 0;
    int totalDamage = 0;
    int bossMaxHp = 0;
    int bossCurHp = 0;

    // Gold price of the next paid attack.
    int nextBuyCost() const { return buyCount * 5 + 10; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::worldboss
