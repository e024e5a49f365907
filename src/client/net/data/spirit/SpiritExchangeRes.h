#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/spirit/SpiritData.h"

namespace client::net::data::spirit {

// A shell bought with essence (module 32, action 4).
class SpiritExchangeRes : public ProtoObj {
public:
    RECORD(SpiritExchangeRes);
    // Essence left.
    FIELD(int, soul, 0);
    // The shell bought.
    FIELD(SpiritData, spirit);
};

}  // namespace client::net::data::spirit
