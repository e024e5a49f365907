#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// The construction state (module 34, action 17).
class BangContribStatus : public ProtoObj {
public:
    // Above 0: the player has already built today.
    int contrib = 0;
    ArrayObj<BangEvent> events;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
