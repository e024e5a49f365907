#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::worldboss {

// The world-boss page (module 27, action 1).
class WorldBossOpenInfo : public ProtoObj {
public:
    // Above 0: seconds until the fight opens; 0 or less: the fight is on since -sec seconds.
    int sec = 0;
    // Names of the last fight's top three, one text.
    String top3Name;
    // Duration of the last fight in seconds.
    int totalSec = 0;
    // Who dealt the last hit; empty when the boss survived.
    String lastHitName;
    int bossLevel = 0;
    // Automatic fighting: 1 on, 2 on and paid in gold, other values off.
    int tuoguan = 0;

    bool isFightOn() const { return sec <= 0; }
    // Whole minutes the fight has been on (0 before it opens).
    int minutesOn() const { return sec <= 0 ? -(sec / 60) : 0; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::worldboss
