#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/ui/displays/family/familyFight/FFFightMember.h"

#include <string>

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// One side of a guild-war replay round.
class FFFightTeam : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightTeam);
    FIELD(int, teamid, 0);
    FIELD(int, serverId, 0);
    FIELD(int, playerId, 0);
    FIELD(int, qishi, 0);
    // The team's name; the left team's is shown after "队伍：".
    FIELD(String, name, std::string(""));
    // The fighters; an index is a position and a row.
    FIELD(ArrayObj<FFFightMember>, members);

    // The member at a position, or null when the position is outside the side.
    const FFFightMember* member(int pos) const { return members.at(pos); }
    // Absent and null names both show as nothing.
    std::string shownName() const { return name.value_or(std::string()); }
};

}  // namespace client::ui::displays::family::familyFight
