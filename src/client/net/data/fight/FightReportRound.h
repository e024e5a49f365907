#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/fight/FightReportOne.h"
#include "client/net/data/fight/FightTeam.h"

namespace client::net::data::fight {

// One round: both line-ups at its start and its actions.
class FightReportRound : public ProtoObj {
public:
    RECORD(FightReportRound);
    // A contest round, played from the sides' summed hp and mp instead of fight.
    FIELD(bool, isSpecial, false);
    // The requesting player's side.
    FIELD(FightTeam, team1);
    // The opponent's side.
    FIELD(FightTeam, team2);
    // The actions in playing order.
    FIELD(ArrayObj<FightReportOne>, fight);

    const FightTeam& side(int team) const { return team == 1 ? team1 : team2; }
    // The acting member of an action, or null when fromPos is outside its side.
    const FightMember* actor(const FightReportOne& action) const;
    // The member a hit lands on (always on the side opposite the actor), or null when pos is
    // outside that side.
    const FightMember* target(const FightReportOne& action, const FightReportDamage& hit) const;
};

}  // namespace client::net::data::fight
