#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/ArrayObj.h"
#include "client/net/data/huodong/cz/ConsumeRankItem.h"

namespace client::net::data::huodong::cz {

// The spending ranking (module 28, action 13).
class ConsumeRankList : public ProtoObj {
public:
    RECORD(ConsumeRankList);
    // The player's place in the ranking.
    FIELD(int, myrank, 0);
    // Gold the player has spent in the activity.
    FIELD(int, myconsume, 0);
    // 1 once the player has taken the ranking prize.
    FIELD(int, fetched, 0);
    // The ranked players, in the order of the reply.
    FIELD(ArrayObj<ConsumeRankItem>, players);
};

}  // namespace client::net::data::huodong::cz
