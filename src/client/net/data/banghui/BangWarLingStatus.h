#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangEvent.h"

namespace client::net::data::banghui {

// The player's token bonuses in percent (module 34, action 38).
class BangWarLingStatus : public ProtoObj {
public:
    int hp = 0;
    int atk = 0;
    int def = 0;
    int mp = 0;
    ArrayObj<BangEvent> events;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
