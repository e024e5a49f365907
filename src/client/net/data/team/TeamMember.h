#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/net/data/spirit/SpiritData.h"
#include "engine/codec/Json.h"

namespace client::net::data::team {

// One member of a line-up (module 9, action 1).
class TeamMember : public ProtoObj {
public:
    // The member's index in the line-up, from 0.
    int teamMember = 0;
    // The member's worth with everything worn.
    int total_shenjia = 0;
    // The crew member.
    role::RoleData role;
    // Skills in the member's slots (memberPos 0 to 3).
    ArrayObj<skill::SkillData> skills;
    // Equipment worn.
    ArrayObj<equip::EquipData> equips;
    // Shells worn; memberPos is the shell slot.
    ArrayObj<spirit::SpiritData> spirits;
    // Indexes of the member's bonds that are active.
    ArrayObj<Json> combines;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::team
