/*
 * Names the three integers of a prize answer in a table that instances share, since it holds no
 * per-object values.
 */
#include "client/net/data/arena/WorldPrizeRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& WorldPrizeRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(WorldPrizeRes, itemid),
        RECORD_FIELD(WorldPrizeRes, count),
        RECORD_FIELD(WorldPrizeRes, kuafuScore),
    };
    return TABLE;
}

}  // namespace client::net::data::arena
