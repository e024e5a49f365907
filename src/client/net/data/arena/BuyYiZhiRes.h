#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::arena {

// Energy refills today (module 13, action 8).
class BuyYiZhiRes : public ProtoObj {
public:
    // Refills allowed today.
    int total = 0;
    // Refills taken today.
    int used = 0;

    bool canRefill() const { return total > used; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::arena
