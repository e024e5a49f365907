#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::role {

// Four attributes of a crew member; nested only.
class RoleAttr : public ProtoObj {
public:
    // Health.
    int hp = 0;
    // Attack.
    int atk = 0;
    // Defence.
    int def = 0;
    // Qi.
    int mp = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::role
