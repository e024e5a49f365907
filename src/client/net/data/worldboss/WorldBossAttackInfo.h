#pragma once

#include "client/net/data/RecordField.h"

#include <string>

namespace client::net::data::worldboss {

// One attack of any player on the world boss (module 27, action 4, unasked).
class WorldBossAttackInfo : public ProtoObj {
public:
    RECORD(WorldBossAttackInfo);
    FIELD(String, name);
    // That player's attack number.
    FIELD(int, count, 0);
    // The boss's hit points after the attack.
    FIELD(int, hp, 0);
    FIELD(int, damage, 0);

    // An attack without a name or with count 0 is ignored.
    bool isShown() const { return name.has_value() && count != 0; }
    // The rolling line: name + "船队第" + count + "次攻击，伤" + damage + "血".
    std::string line() const;
};

}  // namespace client::net::data::worldboss
