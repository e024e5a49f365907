#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/SoulData.h"

namespace client::net::data::role {

// The crew bag (module 8, action 1).
class RoleBagData : public ProtoObj {
public:
    // Every crew member the player owns.
    ArrayObj<RoleData> roles;
    // Souls owned, per crew member.
    ArrayObj<SoulData> souls;

    // Applies a soul update: a count of 0 removes the entry, an id not held yet is appended.
    void applySoul(const SoulData& update);

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::role
