/*
 * Lists the two stamina purchase counters in a table that is built once and serves every instance.
 */
#include "client/net/data/quest/BuyTiliRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& BuyTiliRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BuyTiliRes, total),
        RECORD_FIELD(BuyTiliRes, used),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
