#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/SoulData.h"

namespace client::net::data::role {

// The crew bag (module 8, action 1).
class RoleBagData : public ProtoObj {
public:
    RECORD(RoleBagData);
    // Every crew member the player owns.
    FIELD(ArrayObj<RoleData>, roles);
    // Souls owned, per crew member.
    FIELD(ArrayObj<SoulData>, souls);

    // Applies a soul update: a count of 0 removes the entry, an id not held yet is appended.
    void applySoul(const SoulData& update);
};

}  // namespace client::net::data::role
