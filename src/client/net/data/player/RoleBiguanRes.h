#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

// Closed-door cultivation (module 3, actions 20 and 22).
class RoleBiguanRes : public ProtoObj {
public:
    RECORD(RoleBiguanRes);
    // The crew member in cultivation; 0 when none.
    FIELD(int, roleId, 0);
    // Seconds left; with roleId above 0, 0 means finished.
    FIELD(int, delay, 0);
};

}  // namespace client::net::data::player
