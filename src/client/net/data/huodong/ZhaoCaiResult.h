#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// A try of the fortune slot (module 26, action 2).
class ZhaoCaiResult : public ProtoObj {
public:
    RECORD(ZhaoCaiResult);
    FIELD(int, left, 0);
    // The gold won.
    FIELD(int, ybCount, 0);
    // Price of the next try.
    FIELD(int, nextCost, 0);
    FIELD(int, endTime, 0);
    // Overwritten by the client with the price just paid.
    FIELD(int, cost, 0);
};

}  // namespace client::net::data::huodong
