/*
 * Merges one skill update into the bag by a linear search on uid, ending at the first match.
 */
#include "client/net/data/skill/SkillBagData.h"

namespace client::net::data::skill {

void SkillBagData::putSkill(const SkillData& skill) {
    auto& list = skills.value();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->uid != skill.uid) continue;
        if (skill.quantity == -1) {
            list.erase(it);
        } else {
            *it = skill;
        }
        return;
    }
    // Removing a uid that is not held changes nothing, while a quantity of 0 is stored like any
    // other.
    if (skill.quantity != -1) list.push_back(skill);
}

}  // namespace client::net::data::skill
