#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

// Energy refills today (module 13, action 8).
class BuyYiZhiRes : public ProtoObj {
public:
    RECORD(BuyYiZhiRes);
    // Refills allowed today.
    FIELD(int, total, 0);
    // Refills taken today.
    FIELD(int, used, 0);

    bool canRefill() const { return total > used; }
};

}  // namespace client::net::data::arena
