#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

#include <string>
#include <vector>

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// One fighter of a guild-war replay round.
class FFFightMember : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightMember);
    // Face id: the key of the member's row in the "Face" table.
    FIELD(int, face, 0);
    FIELD(String, name);
    // HP at the start of the round.
    FIELD(int, hp, 0);
    FIELD(int, atk, 0);
    FIELD(int, def, 0);
    FIELD(int, mp, 0);
    FIELD(double, curhp, UNSET_NUMBER);
    FIELD(double, curmp, UNSET_NUMBER);
    // Ids of the member's passive skills, played as buff clips when a round shows buffs.
    FIELD(ArrayObj<Json>, passiveSkills);

    // The passive skill ids as integers (21030001.0 is skill 21030001).
    std::vector<int> passiveSkillIds() const;
    std::string shownName() const { return name.value_or(std::string()); }
};

}  // namespace client::ui::displays::family::familyFight
