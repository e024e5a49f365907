#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/TeamMember.h"

namespace client::net::data::team {

// A player's line-up (module 9, action 5), nested in TeamRes.
class TeamData : public ProtoObj {
public:
    RECORD(TeamData);
    FIELD(int, teamid, 0);
    FIELD(int, serverId, 0);
    FIELD(int, playerId, 0);
    // The members in line-up order.
    FIELD(ArrayObj<TeamMember>, members);
    // The owner's titles.
    FIELD(ArrayObj<chengjiu::ChengJiuInfo>, chengJiu);
    // The owner's sub-team.
    FIELD(FormationData, formation);

    // A member push replaces the member at its index, or is appended when the index is not
    // inside the line-up.
    void putMember(const TeamMember& member);
};

}  // namespace client::net::data::team
