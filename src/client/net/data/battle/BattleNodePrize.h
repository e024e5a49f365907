#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/battle/BattlePrizeItem.h"

namespace client::net::data::battle {

// The prize after every five gates (module 24, action 7).
class BattleNodePrize : public ProtoObj {
public:
    // The last gate of the five.
    int gate = 0;
    int yinbi = 0;
    int yuanbao = 0;
    // Anchors earned in these gates.
    int nodeStars = 0;
    // Today's best.
    int maxStars = 0;
    ArrayObj<BattlePrizeItem> items;

    // A prize is offered only when these gates beat today's best.
    bool offersPrize() const { return nodeStars > maxStars; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
