#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/quest/MissionRes.h"

namespace client::net::data::quest {

// A quick battle (module 4, action 10).
class SweepMissionRes : public ProtoObj {
public:
    int chapter = 0;
    int mission = 0;
    // The new cool-down, in seconds.
    int cd = 0;
    int challenge = 0;
    // One entry per fight, in order.
    ArrayObj<MissionRes> gains;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
