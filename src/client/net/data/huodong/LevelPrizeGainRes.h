#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// A level prize claimed (module 19, action 2) or a VIP gift box bought (action 4).
class LevelPrizeGainRes : public ProtoObj {
public:
    RECORD(LevelPrizeGainRes);
    FIELD(int, level, 0);
    FIELD(bool, suc, false);

    // The gold of a level prize: levels 3, 5, 10, 15, 21, 26, 30, 33 and 35 give 50, 60, 100,
    // 300, 300, 500, 600, 800 and 1000; other levels none.
    static int prizeGold(int level);
};

}  // namespace client::net::data::huodong
