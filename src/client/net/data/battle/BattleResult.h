#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

// The end of a run (module 24, action 5).
class BattleResult : public ProtoObj {
public:
    RECORD(BattleResult);
    // Gates passed.
    FIELD(int, gate, 0);
    // Anchors earned in the run.
    FIELD(int, star, 0);
};

}  // namespace client::net::data::battle
