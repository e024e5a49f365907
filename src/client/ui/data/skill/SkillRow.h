#pragma once

#include <string>

#include "client/net/data/skill/SkillData.h"

namespace client::ui::data::skill {

// One owned skill copy as the skill lists, the comprehension pages and the information panel's
// comprehend button show it.
struct SkillRow {
    // The copy's item id (group 21).
    int skill_id = 0;
    std::string name;
    // Aptitude 1 to 4, 1 the best (S, A, B, C).
    int apt = 0;
    int level = 0;
    // The copy's worth.
    int price = 0;
    net::data::skill::SkillData content;
    // The label icon key: "attack+", "define+", "mp+", "hp+" or "qiang" (empty for a buff of
    // an unknown attribute).
    std::string skillType;
    // "%", "群体攻击" or "单体攻击".
    std::string skillTypeName;
    // The value at the copy's level; "(全体)" before it for a whole-team buff.
    std::string attr;
    int poolid = 0;
    std::string uid;
    // The holder's line-up index; -1 when nobody holds the copy.
    int teamMember = -1;
    int memberPos = 0;
    std::string teamMemberName;
    // The picker's pick flag.
    bool isSelected = false;
};

}  // namespace client::ui::data::skill
