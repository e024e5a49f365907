/*
 * Lists the nine fields of a fighter for the record code. The working values curhp and curmp are
 * in the table too, beside the hp and mp they are set from.
 */
#include "client/net/data/fight/FightMember.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

const FieldTable& FightMember::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FightMember, face),  RECORD_FIELD(FightMember, name),  RECORD_FIELD(FightMember, hp),
        RECORD_FIELD(FightMember, atk),   RECORD_FIELD(FightMember, def),   RECORD_FIELD(FightMember, mp),
        RECORD_FIELD(FightMember, curhp), RECORD_FIELD(FightMember, curmp), RECORD_FIELD(FightMember, passiveSkills),
    };
    return TABLE;
}

}  // namespace client::net::data::fight
