/*
 * Resolves the positions in an action to fighters of this round's line-ups.
 */
#include "client/net/data/fight/FightReportRound.h"

namespace client::net::data::fight {

const FightMember* FightReportRound::actor(const FightReportOne& action) const {
    return side(action.fromTeam).member(action.fromPos);
}

const FightMember* FightReportRound::target(const FightReportOne& action, const FightReportDamage& hit) const {
    // With fromTeam 1 and pos 2 this is team2's member 2.
    return (action.fromTeam == 1 ? team2 : team1).member(hit.pos);
}

}  // namespace client::net::data::fight
