#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/battle/BattleRecord.h"

namespace client::net::data::battle {

// The blood-battle ranking for one line-up size (module 24, action 6).
class BattlePaiHang : public ProtoObj {
public:
    // The line-up size the ranking is for, 5 to 8.
    int players = 0;
    // The player's current rank; above 20 not on the list.
    int oldPaihang = 0;
    // Predicted rank today.
    int newPaihang = 0;
    // In rank order.
    ArrayObj<BattleRecord> paihang;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
