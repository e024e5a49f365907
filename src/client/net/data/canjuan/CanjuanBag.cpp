#include "client/net/data/canjuan/CanjuanBag.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::canjuan {

const FieldTable& CanjuanBag::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanjuanBag, skills),
    };
    return TABLE;
}

void CanjuanBag::putSkill(const CanjuanSkill& skill) {
    for (CanjuanSkill& held : skills) {
        if (held.skill_id == skill.skill_id) {
            held = skill;
            return;
        }
    }
    skills.value().push_back(skill);
}

}  // namespace client::net::data::canjuan
