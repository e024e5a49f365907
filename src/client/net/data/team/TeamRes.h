#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/TeamData.h"

namespace client::net::data::team {

// The player's own line-up record (module 3, action 2), kept as the current one and patched by
// later pushes.
class TeamRes : public ProtoObj {
public:
    String name;
    int level = 0;
    int team_capacity = 0;
    // The player's line-up.
    TeamData team;
    // The player's titles; summed into the team's morale.
    ArrayObj<chengjiu::ChengJiuInfo> chengJiu;
    // The sub-team.
    FormationData formation;

    // A title push updates the title with the same id, or is appended.
    void putChengJiu(const chengjiu::ChengJiuInfo& title);

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::team
