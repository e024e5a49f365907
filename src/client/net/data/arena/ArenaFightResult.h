#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

// An arena challenge's outcome (module 13, action 3); only logged.
class ArenaFightResult : public ProtoObj {
public:
    RECORD(ArenaFightResult);
    FIELD(bool, win, false);
    FIELD(int, challenge, 0);
    FIELD(int, rank, 0);
};

}  // namespace client::net::data::arena
