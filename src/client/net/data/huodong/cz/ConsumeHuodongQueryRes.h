#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/cz/ConsumeHuodongItem.h"

namespace client::net::data::huodong::cz {

// The spending rebate (module 28, action 11).
class ConsumeHuodongQueryRes : public ProtoObj {
public:
    RECORD(ConsumeHuodongQueryRes);
    enum class Phase { Running, ClaimOnly, Over };

    // Seconds: above 0 running; below 0 over, prizes claimable for -remain seconds; 0 over.
    FIELD(int, remain, 0);
    // Gold spent in the activity.
    FIELD(int, consume, 0);
    FIELD(ArrayObj<ConsumeHuodongItem>, nodes);

    Phase phase() const { return remain > 0 ? Phase::Running : (remain < 0 ? Phase::ClaimOnly : Phase::Over); }
    // Marks the tier of a claim as claimed; false when no tier has that amount.
    bool markFetched(int amount);
};

}  // namespace client::net::data::huodong::cz
