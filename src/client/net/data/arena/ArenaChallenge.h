#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::arena {

// Challenges left after using a challenge item (module 13, action 6).
class ArenaChallenge : public ProtoObj {
public:
    int remainCount = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::arena
