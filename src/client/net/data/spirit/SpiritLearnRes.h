#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/spirit/SpiritData.h"

namespace client::net::data::spirit {

// One purchase from a trader (module 32, action 5).
class SpiritLearnRes : public ProtoObj {
public:
    int pos = 0;
    int freeUsed = 0;
    // Shell essence received.
    int gainSoul = 0;
    // The shell obtained; an itemid of 0 or less means none.
    SpiritData spirit;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::spirit
