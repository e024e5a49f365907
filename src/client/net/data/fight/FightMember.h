#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::fight {

// One fighter of a side at the start of a round.
class FightMember : public ProtoObj {
public:
    RECORD(FightMember);
    // Role id of the fighter: picks the portrait; cards are matched across rounds by it.
    FIELD(int, face, 0);
    FIELD(String, name);
    // Hit points at the start of the round; 0 or less is shown dead.
    FIELD(int, hp, 0);
    FIELD(int, atk, 0);
    FIELD(int, def, 0);
    // Mana; read only in a contest round.
    FIELD(int, mp, 0);
    // Working value of the contest round, set from hp when it starts.
    FIELD(double, curhp, UNSET_NUMBER);
    // Working value of the contest round, set from mp when it starts.
    FIELD(double, curmp, UNSET_NUMBER);
    FIELD(ArrayObj<Json>, passiveSkills);
};

}  // namespace client::net::data::fight
