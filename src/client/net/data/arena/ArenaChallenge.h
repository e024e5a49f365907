#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

// Challenges left after using a challenge item (module 13, action 6).
class ArenaChallenge : public ProtoObj {
public:
    RECORD(ArenaChallenge);
    FIELD(int, remainCount, 0);
};

}  // namespace client::net::data::arena
