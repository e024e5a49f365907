/*
 * Provides the field table of the rank prize, six integers in all.
 */
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

const FieldTable& WorldBossPaihangPrize::fields() const {
    // The souls carry their item id in hunPoId, while quantity has no id entry because its item is
    // fixed.
    static const FieldTable TABLE{
        RECORD_FIELD(WorldBossPaihangPrize, yinbi),    RECORD_FIELD(WorldBossPaihangPrize, yuanbao),
        RECORD_FIELD(WorldBossPaihangPrize, quantity), RECORD_FIELD(WorldBossPaihangPrize, rank),
        RECORD_FIELD(WorldBossPaihangPrize, hunPoId),  RECORD_FIELD(WorldBossPaihangPrize, hunPoCount),
    };
    return TABLE;
}

}  // namespace client::net::data::worldboss
