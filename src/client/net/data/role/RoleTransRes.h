#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/role/RoleData.h"

namespace client::net::data::role {

// An experience transfer (module 8, action 6).
class RoleTransRes : public ProtoObj {
public:
    // The member whose experience was transferred; it leaves the crew bag.
    int src_role_id = 0;
    // The receiving member after the transfer.
    RoleData role;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::role
