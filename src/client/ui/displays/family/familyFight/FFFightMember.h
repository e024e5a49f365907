#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

#include <string>
#include <vector>

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::FieldTable;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// One fighter of a guild-war replay round.
class FFFightMember : public ::client::net::data::ProtoObj {
public:
    // Face id: the key of the member's row in the "Face" table.
    int face = 0;
    String name;
    // HP at the start of the round.
    int hp = 0;
    int atk = 0;
    int def = 0;
    int mp = 0;
    double curhp = UNSET_NUMBER;
    double curmp = UNSET_NUMBER;
    // Ids of the member's passive skills, played as buff clips when a round shows buffs.
    ArrayObj<Json> passiveSkills;

    // The passive skill ids as integers (21030001.0 is skill 21030001).
    std::vector<int> passiveSkillIds() const;
    std::string shownName() const { return name.value_or(std::string()); }

    const FieldTable& fields() const override;
};

}  // namespace client::ui::displays::family::familyFight
