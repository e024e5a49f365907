#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/ui/displays/family/familyFight/FFFightMember.h"

#include <string>

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::FieldTable;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// One side of a guild-war replay round.
class FFFightTeam : public ::client::net::data::ProtoObj {
public:
    int teamid = 0;
    int serverId = 0;
    int playerId = 0;
    int qishi = 0;
    // The team's name; the left team's is shown after "队伍：".
    String name = std::string("");
    // The fighters; an index is a position and a row.
    ArrayObj<FFFightMember> members;

    // The member at a position, or null when the position is outside the side.
    const FFFightMember* member(int pos) const { return members.at(pos); }
    // Absent and null names both show as nothing.
    std::string shownName() const { return name.value_or(std::string()); }

    const FieldTable& fields() const override;
};

}  // namespace client::ui::displays::family::familyFight
