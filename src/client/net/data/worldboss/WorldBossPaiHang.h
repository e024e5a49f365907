#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/worldboss/DamageRecord.h"

namespace client::net::data::worldboss {

// The damage ranking (module 27, action 5).
class WorldBossPaiHang : public ProtoObj {
public:
    // The last hit, shown first.
    DamageRecord lastHit;
    ArrayObj<DamageRecord> paihang;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::worldboss
