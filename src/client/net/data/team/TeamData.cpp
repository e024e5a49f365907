#include "client/net/data/team/TeamData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::team {

const FieldTable& TeamData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(TeamData, teamid),  RECORD_FIELD(TeamData, serverId), RECORD_FIELD(TeamData, playerId),
        RECORD_FIELD(TeamData, members), RECORD_FIELD(TeamData, chengJiu), RECORD_FIELD(TeamData, formation),
    };
    return TABLE;
}

void TeamData::putMember(const TeamMember& member) {
    if (TeamMember* held = members.at(member.teamMember)) {
        *held = member;
    } else {
        members.value().push_back(member);
    }
}

}  // namespace client::net::data::team
