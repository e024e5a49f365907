#pragma once

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/role/RoleAttr.h"

namespace client::net::data::role {

// One crew member (push of module 8, action 4), nested in the crew bag, line-up members and
// several results.
class RoleData : public ProtoObj {
public:
    RECORD(RoleData);
    // The crew member's row in the crew table.
    FIELD(int, role_id, 0);
    FIELD(int, level, 0);
    // Talent skill level in closed-door cultivation; values below 1 count as 1.
    FIELD(int, skill_level, 0);
    // Experience within the level.
    FIELD(int, exp, 0);
    // Potential points left for training.
    FIELD(int, potential, 0);
    // The member's own worth.
    FIELD(int, shenjia, 0);
    // Breakthrough tier.
    FIELD(int, cengci, 0);
    // Potential gained so far in the fishing activity.
    FIELD(int, potentialOfTea, 0);
    // Closed-door cultivation level.
    FIELD(int, biguan_level, 0);
    // Attributes gained by training.
    FIELD(RoleAttr, train_attr);
    // The member's total attributes, as shown.
    FIELD(RoleAttr, total_attr);

    // The most potential the fishing activity can give the member: twice its level.
    int totalPotentialOfTea() const { return EcmaConvert::held(std::int64_t{level} * 2); }
    // The talent skill level as shown: values below 1 count as 1.
    int shownSkillLevel() const { return skill_level < 1 ? 1 : skill_level; }
};

}  // namespace client::net::data::role
