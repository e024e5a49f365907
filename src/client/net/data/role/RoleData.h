#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/role/RoleAttr.h"

namespace client::net::data::role {

// One crew member (push of module 8, action 4), nested in the crew bag, line-up members and
// several results.
class RoleData : public ProtoObj {
public:
    // The crew member's row in the crew table.
    int role_id = 0;
    int level = 0;
    // Talent skill level in closed-door cultivation; values below 1 count as 1.
    int skill_level = 0;
    // Experience within the level.
    int exp = 0;
    // Potential points left for training.
    int potential = 0;
    // The member's own worth.
    int shenjia = 0;
    // Breakthrough tier.
    int cengci = 0;
    // Potential gained so far in the fishing activity.
    int potentialOfTea = 0;
    // Closed-door cultivation level.
    int biguan_level = 0;
    // Attributes gained by training.
    RoleAttr train_attr;
    // The member's total attributes, as shown.
    RoleAttr total_attr;

    // The most potential the fishing activity can give the member: twice its level.
    int totalPotentialOfTea() const { return level * 2; }
    // The talent skill level as shown: values below 1 count as 1.
    int shownSkillLevel() const { return skill_level < 1 ? 1 : skill_level; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::role
