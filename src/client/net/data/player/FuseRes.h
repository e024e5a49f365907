#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"

namespace client::net::data::player {

// A fusion's outcome (module 3, action 18); the kind of targetId decides how it is shown.
class FuseRes : public ProtoObj {
public:
    RECORD(FuseRes);
    FIELD(int, targetId, 0);
    // Souls received for a crew member already owned.
    FIELD(int, soulCount, 0);
    FIELD(skill::SkillData, skillInfo);
    FIELD(role::RoleData, role);
};

}  // namespace client::net::data::player
