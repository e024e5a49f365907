#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/spirit/SpiritData.h"

namespace client::net::data::spirit {

// One purchase from a trader (module 32, action 5).
class SpiritLearnRes : public ProtoObj {
public:
    RECORD(SpiritLearnRes);
    FIELD(int, pos, 0);
    FIELD(int, freeUsed, 0);
    // Shell essence received.
    FIELD(int, gainSoul, 0);
    // The shell obtained; an itemid of 0 or less means none.
    FIELD(SpiritData, spirit);
};

}  // namespace client::net::data::spirit
