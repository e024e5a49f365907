/*
 * Merges single skill updates into the bag, matching by skill_id.
 */
#include "client/net/data/canjuan/CanjuanBag.h"

namespace client::net::data::canjuan {

void CanjuanBag::putSkill(const CanjuanSkill& skill) {
    // Iterates by reference so that the assignment changes the bag's own entry, which keeps its
    // position.
    for (CanjuanSkill& held : skills) {
        if (held.skill_id == skill.skill_id) {
            held = skill;
            return;
        }
    }
    skills.value().push_back(skill);
}

}  // namespace client::net::data::canjuan
