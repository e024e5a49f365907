#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::cashshop {

// A purchase (module 17, action 3).
class BuyItemRes : public ProtoObj {
public:
    RECORD(BuyItemRes);
    // The shop entry bought.
    FIELD(int, sn, 0);
    FIELD(int, count, 0);
    FIELD(int, itemid, 0);
};

}  // namespace client::net::data::cashshop
