#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::spirit {

// The player's shell essence (module 32, action 3).
class SpiritSoulRes : public ProtoObj {
public:
    RECORD(SpiritSoulRes);
    FIELD(int, soul, 0);
};

}  // namespace client::net::data::spirit
