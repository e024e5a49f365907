#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

// One hit of an action.
class FightReportDamage : public ProtoObj {
public:
    RECORD(FightReportDamage);
    static constexpr int EFFECT_PLAIN = 0;
    static constexpr int EFFECT_CRIT = 1;
    static constexpr int EFFECT_BLOCK = 2;
    static constexpr int EFFECT_DODGE = 3;

    // Position of the member hit, in the side opposite the actor.
    FIELD(int, pos, 0);
    // Hit points lost.
    FIELD(int, damage, 0);
    // 0 plain, 1 critical, 2 blocked, 3 dodged.
    FIELD(int, effect, 0);
};

}  // namespace client::net::data::fight
