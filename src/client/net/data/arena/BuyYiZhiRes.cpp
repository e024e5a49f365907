/*
 * Supplies the field table for total and used, the two counters that canRefill() compares.
 */
#include "client/net/data/arena/BuyYiZhiRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& BuyYiZhiRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BuyYiZhiRes, total),
        RECORD_FIELD(BuyYiZhiRes, used),
    };
    return TABLE;
}

}  // namespace client::net::data::arena
