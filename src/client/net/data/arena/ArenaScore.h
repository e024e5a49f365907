#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::arena {

// The player's arena score and prize panel (module 13, actions 2 and 4).
class ArenaScore : public ProtoObj {
public:
    RECORD(ArenaScore);
    FIELD(int, challenge, 0);
    FIELD(int, score, 0);
    // Cross-server points.
    FIELD(int, kuafuScore, 0);
    FIELD(int, rank, 0);
    FIELD(int, remain, 0);
    // Ids of the prizes already taken.
    FIELD(ArrayObj<Json>, gainedPrize);

    bool hasGainedPrize(int prizeId) const;
};

}  // namespace client::net::data::arena
