/*
 * Lists the outcome's three fields, the nested members array among them; won() is derived from
 * winner and has no entry.
 */
#include "client/net/data/fight/FightResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

const FieldTable& FightResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FightResult, winner),
        RECORD_FIELD(FightResult, round),
        RECORD_FIELD(FightResult, members),
    };
    return TABLE;
}

}  // namespace client::net::data::fight
