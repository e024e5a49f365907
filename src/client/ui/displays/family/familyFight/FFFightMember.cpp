#include "client/ui/displays/family/familyFight/FFFightMember.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/EcmaConvert.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightMember::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightMember, face),
        RECORD_FIELD(FFFightMember, name),
        RECORD_FIELD(FFFightMember, hp),
        RECORD_FIELD(FFFightMember, atk),
        RECORD_FIELD(FFFightMember, def),
        RECORD_FIELD(FFFightMember, mp),
        RECORD_FIELD(FFFightMember, curhp),
        RECORD_FIELD(FFFightMember, curmp),
        RECORD_FIELD(FFFightMember, passiveSkills),
    };
    return TABLE;
}

std::vector<int> FFFightMember::passiveSkillIds() const {
    std::vector<int> ids;
    ids.reserve(passiveSkills.size());
    for (const Json& id : passiveSkills) ids.push_back(::client::net::data::EcmaConvert::toInt32(id));
    return ids;
}

}  // namespace client::ui::displays::family::familyFight
