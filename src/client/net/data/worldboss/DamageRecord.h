#pragma once

#include "client/net/data/RecordField.h"

#include <vector>

namespace client::net::data::worldboss {

// One player of a world-boss damage ranking.
class DamageRecord : public ProtoObj {
public:
    RECORD(DamageRecord);
    FIELD(int, serverid, 0);
    FIELD(int, playerid, 0);
    FIELD(int, level, 0);
    // Total damage.
    FIELD(int, damage, 0);
    FIELD(String, name);

    // Rankings are shown by damage, largest first (ties keep their order).
    static void sortByDamage(std::vector<DamageRecord>& ranking);
};

}  // namespace client::net::data::worldboss
