#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::quest {

// The quick-battle cool-down cleared (module 4, action 11).
class KillSweepCdRes : public ProtoObj {
public:
    int cd = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
