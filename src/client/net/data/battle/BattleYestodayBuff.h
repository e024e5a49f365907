#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

// Yesterday's best, which buys a bonus in advance (module 24, action 3).
class BattleYestodayBuff : public ProtoObj {
public:
    RECORD(BattleYestodayBuff);
    FIELD(int, yestodayStars, 0);
    // The percent bonus one attribute gets.
    FIELD(int, buffValue, 0);
};

}  // namespace client::net::data::battle
