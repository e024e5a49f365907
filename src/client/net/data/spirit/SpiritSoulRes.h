#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::spirit {

// The player's shell essence (module 32, action 3).
class SpiritSoulRes : public ProtoObj {
public:
    int soul = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::spirit
