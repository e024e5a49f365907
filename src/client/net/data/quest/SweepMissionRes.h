#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/quest/MissionRes.h"

namespace client::net::data::quest {

// A quick battle (module 4, action 10).
class SweepMissionRes : public ProtoObj {
public:
    RECORD(SweepMissionRes);
    FIELD(int, chapter, 0);
    FIELD(int, mission, 0);
    // The new cool-down, in seconds.
    FIELD(int, cd, 0);
    FIELD(int, challenge, 0);
    // One entry per fight, in order.
    FIELD(ArrayObj<MissionRes>, gains);
};

}  // namespace client::net::data::quest
