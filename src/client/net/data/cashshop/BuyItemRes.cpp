/*
 * Lists the three int fields of a purchase; sn names the shop entry and itemid the item, so the
 * two are not interchangeable.
 */
#include "client/net/data/cashshop/BuyItemRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::cashshop {

const FieldTable& BuyItemRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BuyItemRes, sn),
        RECORD_FIELD(BuyItemRes, count),
        RECORD_FIELD(BuyItemRes, itemid),
    };
    return TABLE;
}

}  // namespace client::net::data::cashshop
