#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// A try of the fortune slot (module 26, action 2).
class ZhaoCaiResult : public ProtoObj {
public:
    int left = 0;
    // The gold won.
    int ybCount = 0;
    // Price of the next try.
    int nextCost = 0;
    int endTime = 0;
    // Overwritten by the client with the price just paid.
    int cost = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
