#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"

namespace client::net::data::player {

// A fusion's outcome (module 3, action 18); the kind of targetId decides how it is shown.
class FuseRes : public ProtoObj {
public:
    int targetId = 0;
    // Souls received for a crew member already owned.
    int soulCount = 0;
    skill::SkillData skillInfo;
    role::RoleData role;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
