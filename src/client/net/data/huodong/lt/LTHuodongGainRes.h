#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/lt/LTHuodongItem.h"

namespace client::net::data::huodong::lt {

// A limited-time activity claim (module 37, action 2).
class LTHuodongGainRes : public ProtoObj {
public:
    RECORD(LTHuodongGainRes);
    FIELD(int, id, 0);
    FIELD(bool, ret, false);
    // True when the claim succeeded.
    FIELD(bool, result, false);
    // For a lottery: the position in prizes of the prize won.
    FIELD(int, index, 0);
    // For a lottery: the prizes of the wheel.
    FIELD(ArrayObj<LTHuodongItem>, prizes);

    // For a lottery: the prize won, or null when index is outside the wheel.
    const LTHuodongItem* wonPrize() const { return prizes.at(index); }
};

}  // namespace client::net::data::huodong::lt
