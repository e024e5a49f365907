#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/ui/displays/family/familyFight/FFFightReportOne.h"
#include "client/ui/displays/family/familyFight/FFFightTeam.h"
#include "engine/codec/Json.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// One fight of the guild war.
class FFFightReportRound : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightReportRound);
    // Its damage does not reach the HP shown in the rows.
    FIELD(bool, isSpecial, false);
    // The left team enters afresh: buff clips play and new faces slide in.
    FIELD(bool, showBuff, false);
    // The stage fought in this round.
    FIELD(int, gate, 0);
    // The left side.
    FIELD(FFFightTeam, team1);
    // The right side.
    FIELD(FFFightTeam, team2);
    FIELD(ArrayObj<FFFightReportOne>, fight);
    // The left team's bonuses: HP, attack, defence, MP.
    FIELD(ArrayObj<Json>, attrs);

    const FFFightTeam& side(int team) const { return team == 1 ? team1 : team2; }
    // One of the four attribute bonuses; 0 when attrs was not received or is shorter.
    int attr(int index) const;
    // The acting member, or null when fromPos is outside its side.
    const FFFightMember* actor(const FFFightReportOne& action) const {
        return side(action.fromTeam).member(action.fromPos);
    }
    // The member hit, on the toTeam side, or null when pos is outside it.
    const FFFightMember* target(const FFFightReportOne& action, const FFFightReportDamage& hit) const {
        return side(action.toTeam).member(hit.pos);
    }
};

}  // namespace client::ui::displays::family::familyFight
