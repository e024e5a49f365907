#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::battle {

// One player of the blood-battle ranking.
class BattleRecord : public ProtoObj {
public:
    int serverid = 0;
    int playerid = 0;
    int level = 0;
    int gates = 0;
    int stars = 0;
    // Days in a row on the list.
    int paihangCount = 0;
    String name;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
