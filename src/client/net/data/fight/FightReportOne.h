#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/fight/FightReportDamage.h"

namespace client::net::data::fight {

// One action of a round.
class FightReportOne : public ProtoObj {
public:
    RECORD(FightReportOne);
    // Side of the acting member: 1 team1, any other value team2.
    FIELD(int, fromTeam, 0);
    // Position of the acting member in its side.
    FIELD(int, fromPos, 0);
    // The skill played: 0 to 3 the generic attacks, else a skill's item id.
    FIELD(int, skill, 0);
    // Not read: the targets are always on the side opposite fromTeam.
    FIELD(int, toTeam, 0);
    // The hits, one per target.
    FIELD(ArrayObj<FightReportDamage>, toList);
};

}  // namespace client::net::data::fight
