#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/lt/LTHuodongItem.h"

namespace client::net::data::huodong::lt {

// A limited-time activity claim (module 37, action 2).
class LTHuodongGainRes : public ProtoObj {
public:
    int id = 0;
    bool ret = false;
    // True when the claim succeeded.
    bool result = false;
    // For a lottery: the position in prizes of the prize won.
    int index = 0;
    // For a lottery: the prizes of the wheel.
    ArrayObj<LTHuodongItem> prizes;

    // For a lottery: the prize won, or null when index is outside the wheel.
    const LTHuodongItem* wonPrize() const { return prizes.at(index); }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::lt
