#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/net/data/spirit/SpiritData.h"
#include "engine/codec/Json.h"

namespace client::net::data::team {

// One member of a line-up (module 9, action 1).
class TeamMember : public ProtoObj {
public:
    RECORD(TeamMember);
    // The member's index in the line-up, from 0.
    FIELD(int, teamMember, 0);
    // The member's worth with everything worn.
    FIELD(int, total_shenjia, 0);
    // The crew member.
    FIELD(role::RoleData, role);
    // Skills in the member's slots (memberPos 0 to 3).
    FIELD(ArrayObj<skill::SkillData>, skills);
    // Equipment worn.
    FIELD(ArrayObj<equip::EquipData>, equips);
    // Shells worn; memberPos is the shell slot.
    FIELD(ArrayObj<spirit::SpiritData>, spirits);
    // Indexes of the member's bonds that are active.
    FIELD(ArrayObj<Json>, combines);
};

}  // namespace client::net::data::team
