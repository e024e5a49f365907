#pragma once

#include "client/net/data/ProtoObj.h"

#include <vector>

namespace client::net::data::worldboss {

// One player of a world-boss damage ranking.
class DamageRecord : public ProtoObj {
public:
    int serverid = 0;
    int playerid = 0;
    int level = 0;
    // Total damage.
    int damage = 0;
    String name;

    // Rankings are shown by damage, largest first (ties keep their order).
    static void sortByDamage(std::vector<DamageRecord>& ranking);

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::worldboss
