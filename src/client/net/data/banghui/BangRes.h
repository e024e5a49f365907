#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// A single value: notice changed (action 11), may throw as defender (19), the player's guild id
// (26).
class BangRes : public ProtoObj {
public:
    int value = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
