/*
 * Provides the field table of an attack's prize; REWARD_ITEM is a constant of the class and so has
 * no entry beside quantity.
 */
#include "client/net/data/worldboss/WorldBossFightPrize.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

const FieldTable& WorldBossFightPrize::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(WorldBossFightPrize, quantity),
        RECORD_FIELD(WorldBossFightPrize, yinbi),
    };
    return TABLE;
}

}  // namespace client::net::data::worldboss
