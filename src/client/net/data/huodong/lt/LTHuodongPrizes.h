#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/lt/LTHuodongItem.h"

namespace client::net::data::huodong::lt {

// One prize row of a limited-time activity.
class LTHuodongPrizes : public ProtoObj {
public:
    static constexpr int STATE_TAKEN = 2;

    // Row index; sent, as text, in the claim request.
    int index = 0;
    // "prize", "exchange" or "random".
    String prizeType;
    // 0 not yet available, 1 available, 2 taken.
    int state = 0;
    // Claims left.
    int canGainNum = 0;
    String desc;
    // What is gained.
    ArrayObj<LTHuodongItem> prize;
    // What an exchange costs.
    ArrayObj<LTHuodongItem> cost;

    // A successful claim: one claim fewer, and taken when none is left.
    void claimOnce();

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::lt
