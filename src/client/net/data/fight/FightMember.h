#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::fight {

// One fighter of a side at the start of a round.
class FightMember : public ProtoObj {
public:
    // Role id of the fighter: picks the portrait; cards are matched across rounds by it.
    int face = 0;
    String name;
    // Hit points at the start of the round; 0 or less is shown dead.
    int hp = 0;
    int atk = 0;
    int def = 0;
    // Mana; read only in a contest round.
    int mp = 0;
    // Working value of the contest round, set from hp when it starts.
    double curhp = UNSET_NUMBER;
    // Working value of the contest round, set from mp when it starts.
    double curmp = UNSET_NUMBER;
    ArrayObj<Json> passiveSkills;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::fight
