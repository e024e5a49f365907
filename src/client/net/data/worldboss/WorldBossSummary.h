#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/worldboss/DamageRecord.h"

namespace client::net::data::worldboss {

// The summary at the end of the event (module 27, action 10).
class WorldBossSummary : public ProtoObj {
public:
    RECORD(WorldBossSummary);
    FIELD(int, last, 0);
    FIELD(int, count, 0);
    FIELD(int, damage, 0);
    FIELD(int, yinbi, 0);
    FIELD(int, quantity, 0);
    // The player's final rank; above 10 the summary ranking opens.
    FIELD(int, rank, 0);
    // Shown first when its playerid is not 0.
    FIELD(DamageRecord, lastHit);
    FIELD(ArrayObj<DamageRecord>, paihang);

    bool showsRanking() const { return rank > 10; }
};

}  // namespace client::net::data::worldboss
