#include "client/net/data/fight/FightReportRound.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

const FieldTable& FightReportRound::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FightReportRound, isSpecial),
        RECORD_FIELD(FightReportRound, team1),
        RECORD_FIELD(FightReportRound, team2),
        RECORD_FIELD(FightReportRound, fight),
    };
    return TABLE;
}

const FightMember* FightReportRound::actor(const FightReportOne& action) const {
    return side(action.fromTeam).member(action.fromPos);
}

const FightMember* FightReportRound::target(const FightReportOne& action, const FightReportDamage& hit) const {
    return (action.fromTeam == 1 ? team2 : team1).member(hit.pos);
}

}  // namespace client::net::data::fight
