#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/lt/LTHuodongItem.h"

namespace client::net::data::huodong::lt {

// One prize row of a limited-time activity.
class LTHuodongPrizes : public ProtoObj {
public:
    RECORD(LTHuodongPrizes);
    static constexpr int STATE_TAKEN = 2;

    // Row index; sent, as text, in the claim request.
    FIELD(int, index, 0);
    // "prize", "exchange" or "random".
    FIELD(String, prizeType);
    // 0 not yet available, 1 available, 2 taken.
    FIELD(int, state, 0);
    // Claims left.
    FIELD(int, canGainNum, 0);
    FIELD(String, desc);
    // What is gained.
    FIELD(ArrayObj<LTHuodongItem>, prize);
    // What an exchange costs.
    FIELD(ArrayObj<LTHuodongItem>, cost);

    // A successful claim: one claim fewer, and taken when none is left.
    void claimOnce();
};

}  // namespace client::net::data::huodong::lt
