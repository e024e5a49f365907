#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/TeamMember.h"

namespace client::net::data::team {

// A player's line-up (module 9, action 5), nested in TeamRes.
class TeamData : public ProtoObj {
public:
    int teamid = 0;
    int serverId = 0;
    int playerId = 0;
    // The members in line-up order.
    ArrayObj<TeamMember> members;
    // The owner's titles.
    ArrayObj<chengjiu::ChengJiuInfo> chengJiu;
    // The owner's sub-team.
    FormationData formation;

    // A member push replaces the member at its index, or is appended when the index is not
    // inside the line-up.
    void putMember(const TeamMember& member);

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::team
