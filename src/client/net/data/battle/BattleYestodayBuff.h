#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::battle {

// Yesterday's best, which buys a bonus in advance (module 24, action 3).
class BattleYestodayBuff : public ProtoObj {
public:
    int yestodayStars = 0;
    // The percent bonus one attribute gets.
    int buffValue = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
