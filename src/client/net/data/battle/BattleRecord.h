#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

// One player of the blood-battle ranking.
class BattleRecord : public ProtoObj {
public:
    RECORD(BattleRecord);
    FIELD(int, serverid, 0);
    FIELD(int, playerid, 0);
    FIELD(int, level, 0);
    FIELD(int, gates, 0);
    FIELD(int, stars, 0);
    // Days in a row on the list.
    FIELD(int, paihangCount, 0);
    FIELD(String, name);
};

}  // namespace client::net::data::battle
