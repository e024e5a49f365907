#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/battle/BattleRecord.h"

namespace client::net::data::battle {

// The blood-battle ranking for one line-up size (module 24, action 6).
class BattlePaiHang : public ProtoObj {
public:
    RECORD(BattlePaiHang);
    // The line-up size the ranking is for, 5 to 8.
    FIELD(int, players, 0);
    // The player's current rank; above 20 not on the list.
    FIELD(int, oldPaihang, 0);
    // Predicted rank today.
    FIELD(int, newPaihang, 0);
    // In rank order.
    FIELD(ArrayObj<BattleRecord>, paihang);
};

}  // namespace client::net::data::battle
