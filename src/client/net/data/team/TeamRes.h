#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/TeamData.h"

namespace client::net::data::team {

// The player's own line-up record (module 3, action 2), kept as the current one and patched by
// later pushes.
class TeamRes : public ProtoObj {
public:
    RECORD(TeamRes);
    FIELD(String, name);
    FIELD(int, level, 0);
    FIELD(int, team_capacity, 0);
    // The player's line-up.
    FIELD(TeamData, team);
    // The player's titles; summed into the team's morale.
    FIELD(ArrayObj<chengjiu::ChengJiuInfo>, chengJiu);
    // The sub-team.
    FIELD(FormationData, formation);

    // A title push updates the title with the same id, or is appended.
    void putChengJiu(const chengjiu::ChengJiuInfo& title);
};

}  // namespace client::net::data::team
