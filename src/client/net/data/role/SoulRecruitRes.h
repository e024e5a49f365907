#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/role/RoleData.h"

namespace client::net::data::role {

// A crew member recruited from souls (module 8, action 5).
class SoulRecruitRes : public ProtoObj {
public:
    // The soul spent.
    int soul_id = 0;
    // Souls of that kind left.
    int soul_count = 0;
    // The recruited crew member.
    RoleData role;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::role
