#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/worldboss/DamageRecord.h"

namespace client::net::data::worldboss {

// The summary at the end of the event (module 27, action 10).
class WorldBossSummary : public ProtoObj {
public:
    int last = 0;
    int count = 0;
    int damage = 0;
    int yinbi = 0;
    int quantity = 0;
    // The player's final rank; above 10 the summary ranking opens.
    int rank = 0;
    // Shown first when its playerid is not 0.
    DamageRecord lastHit;
    ArrayObj<DamageRecord> paihang;

    bool showsRanking() const { return rank > 10; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::worldboss
