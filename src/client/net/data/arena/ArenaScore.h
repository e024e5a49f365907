#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::arena {

// The player's arena score and prize panel (module 13, actions 2 and 4).
class ArenaScore : public ProtoObj {
public:
    int challenge = 0;
    int score = 0;
    // Cross-server points.
    int kuafuScore = 0;
    double rank = UNSET_NUMBER;
    int remain = 0;
    // Ids of the prizes already taken.
    ArrayObj<Json> gainedPrize;

    bool hasGainedPrize(int prizeId) const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::arena
