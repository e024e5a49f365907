#pragma once

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

// The player's state in the world-boss fight (module 27, action 2).
class WorldBossPlayerInfo : public ProtoObj {
public:
    RECORD(WorldBossPlayerInfo);
    // Seconds until the player may attack again.
    FIELD(int, cd, 0);
    // Attacks so far.
    FIELD(int, count, 0);
    // Paid attacks bought so far.
    FIELD(int, buyCount, 0);
    FIELD(int, totalDamage, 0);
    FIELD(int, bossMaxHp, 0);
    FIELD(int, bossCurHp, 0);

    // Gold price of the next paid attack.
    int nextBuyCost() const { return EcmaConvert::held(std::int64_t{buyCount} * 5 + 10); }
};

}  // namespace client::net::data::worldboss
