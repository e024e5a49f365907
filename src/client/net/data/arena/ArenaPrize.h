#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

// An arena prize taken (module 13, action 5).
class ArenaPrize : public ProtoObj {
public:
    RECORD(ArenaPrize);
    FIELD(int, prizeId, 0);
    FIELD(int, itemId, 0);
    FIELD(int, itemCount, 0);
};

}  // namespace client::net::data::arena
