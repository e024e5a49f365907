#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

// Four attributes of a crew member; nested only.
class RoleAttr : public ProtoObj {
public:
    RECORD(RoleAttr);
    // Health.
    FIELD(int, hp, 0);
    // Attack.
    FIELD(int, atk, 0);
    // Defence.
    FIELD(int, def, 0);
    // Qi.
    FIELD(int, mp, 0);
};

}  // namespace client::net::data::role
