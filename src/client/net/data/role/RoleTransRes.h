#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/role/RoleData.h"

namespace client::net::data::role {

// An experience transfer (module 8, action 6).
class RoleTransRes : public ProtoObj {
public:
    RECORD(RoleTransRes);
    // The member whose experience was transferred; it leaves the crew bag.
    FIELD(int, src_role_id, 0);
    // The receiving member after the transfer.
    FIELD(RoleData, role);
};

}  // namespace client::net::data::role
