/*
 * Lists the five reward fields in a static table. itemid and quantity together describe the card
 * prize, the others are plain amounts.
 */
#include "client/net/data/fight/FightReward.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

const FieldTable& FightReward::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FightReward, weiwang), RECORD_FIELD(FightReward, exp),      RECORD_FIELD(FightReward, meso),
        RECORD_FIELD(FightReward, itemid),  RECORD_FIELD(FightReward, quantity),
    };
    return TABLE;
}

}  // namespace client::net::data::fight
