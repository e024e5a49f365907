#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::arena {

// An arena challenge's outcome (module 13, action 3); only logged.
class ArenaFightResult : public ProtoObj {
public:
    bool win = false;
    int challenge = 0;
    double rank = UNSET_NUMBER;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::arena
