#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::role {

// A breakthrough (module 8, action 8).
class SoulBreakRes : public ProtoObj {
public:
    int role_id = 0;
    // The new breakthrough tier.
    int cengci = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::role
