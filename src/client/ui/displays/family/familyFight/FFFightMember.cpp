/*
 * Turns the passive skill ids, held as JSON values, into integers.
 */
#include "client/ui/displays/family/familyFight/FFFightMember.h"

#include "client/net/data/EcmaConvert.h"

namespace client::ui::displays::family::familyFight {

std::vector<int> FFFightMember::passiveSkillIds() const {
    std::vector<int> ids;
    ids.reserve(passiveSkills.size());
    // Order and duplicates are kept; an empty list gives an empty vector.
    for (const Json& id : passiveSkills) ids.push_back(::client::net::data::EcmaConvert::toInt32(id));
    return ids;
}

}  // namespace client::ui::displays::family::familyFight
