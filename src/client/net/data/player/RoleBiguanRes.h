#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::player {

// Closed-door cultivation (module 3, actions 20 and 22).
class RoleBiguanRes : public ProtoObj {
public:
    // The crew member in cultivation; 0 when none.
    int roleId = 0;
    // Seconds left; with roleId above 0, 0 means finished.
    int delay = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
