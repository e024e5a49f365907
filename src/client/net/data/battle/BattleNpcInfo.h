#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

// One opponent to choose before a gate.
class BattleNpcInfo : public ProtoObj {
public:
    RECORD(BattleNpcInfo);
    FIELD(int, role_id, 0);
    FIELD(int, vs0, 0);
    FIELD(int, vs1, 0);
    // The opponent's anchor multiplier.
    FIELD(int, star, 0);
};

}  // namespace client::net::data::battle
