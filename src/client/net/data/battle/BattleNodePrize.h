#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/battle/BattlePrizeItem.h"

namespace client::net::data::battle {

// The prize after every five gates (module 24, action 7).
class BattleNodePrize : public ProtoObj {
public:
    RECORD(BattleNodePrize);
    // The last gate of the five.
    FIELD(int, gate, 0);
    FIELD(int, yinbi, 0);
    FIELD(int, yuanbao, 0);
    // Anchors earned in these gates.
    FIELD(int, nodeStars, 0);
    // Today's best.
    FIELD(int, maxStars, 0);
    FIELD(ArrayObj<BattlePrizeItem>, items);

    // A prize is offered only when these gates beat today's best.
    bool offersPrize() const { return nodeStars > maxStars; }
};

}  // namespace client::net::data::battle
