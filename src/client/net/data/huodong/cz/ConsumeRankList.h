#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/ArrayObj.h"
#include "client/net/data/huodong/cz/ConsumeRankItem.h"

namespace client::net::data::huodong::cz {

// The spending ranking (module 28, action 13).
class ConsumeRankList : public ProtoObj {
public:
    // The player's place in the ranking.
    int myrank = 0;
    // Gold the player has spent in the activity.
    int myconsume = 0;
    // 1 once the player has taken the ranking prize.
    int fetched = 0;
    // The ranked players, in the order of the reply.
    ArrayObj<ConsumeRankItem> players;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
