#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/worldboss/DamageRecord.h"

namespace client::net::data::worldboss {

// The live damage ranking (module 27, action 9).
class WorldBossActivePaiHang : public ProtoObj {
public:
    RECORD(WorldBossActivePaiHang);
    FIELD(ArrayObj<DamageRecord>, ranks);
};

}  // namespace client::net::data::worldboss
