#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/worldboss/DamageRecord.h"

namespace client::net::data::worldboss {

// The damage ranking (module 27, action 5).
class WorldBossPaiHang : public ProtoObj {
public:
    RECORD(WorldBossPaiHang);
    // The last hit, shown first.
    FIELD(DamageRecord, lastHit);
    FIELD(ArrayObj<DamageRecord>, paihang);
};

}  // namespace client::net::data::worldboss
