/*
 * Supplies the table for the prize's id, item and count, built on the first call and returned by
 * reference afterwards.
 */
#include "client/net/data/arena/ArenaPrize.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& ArenaPrize::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ArenaPrize, prizeId),
        RECORD_FIELD(ArenaPrize, itemId),
        RECORD_FIELD(ArenaPrize, itemCount),
    };
    return TABLE;
}

}  // namespace client::net::data::arena
