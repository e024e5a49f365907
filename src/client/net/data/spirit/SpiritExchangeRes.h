#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/spirit/SpiritData.h"

namespace client::net::data::spirit {

// A shell bought with essence (module 32, action 4).
class SpiritExchangeRes : public ProtoObj {
public:
    // Essence left.
    int soul = 0;
    // The shell bought.
    SpiritData spirit;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::spirit
