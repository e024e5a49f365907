#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

// The world-boss page (module 27, action 1).
class WorldBossOpenInfo : public ProtoObj {
public:
    RECORD(WorldBossOpenInfo);
    // Above 0: seconds until the fight opens; 0 or less: the fight is on since -sec seconds.
    FIELD(int, sec, 0);
    // Names of the last fight's top three, one text.
    FIELD(String, top3Name);
    // Duration of the last fight in seconds.
    FIELD(int, totalSec, 0);
    // Who dealt the last hit; empty when the boss survived.
    FIELD(String, lastHitName);
    FIELD(int, bossLevel, 0);
    // Automatic fighting: 1 on, 2 on and paid in gold, other values off.
    FIELD(int, tuoguan, 0);

    bool isFightOn() const { return sec <= 0; }
    // Whole minutes the fight has been on (0 before it opens).
    int minutesOn() const { return sec <= 0 ? -(sec / 60) : 0; }
};

}  // namespace client::net::data::worldboss
