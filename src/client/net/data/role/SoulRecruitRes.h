#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/role/RoleData.h"

namespace client::net::data::role {

// A crew member recruited from souls (module 8, action 5).
class SoulRecruitRes : public ProtoObj {
public:
    RECORD(SoulRecruitRes);
    // The soul spent.
    FIELD(int, soul_id, 0);
    // Souls of that kind left.
    FIELD(int, soul_count, 0);
    // The recruited crew member.
    FIELD(RoleData, role);
};

}  // namespace client::net::data::role
