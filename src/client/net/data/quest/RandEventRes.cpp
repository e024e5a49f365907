/*
 * Lists the three event fields in one shared table; the T_ constants are values of type and have
 * no entry.
 */
#include "client/net/data/quest/RandEventRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& RandEventRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RandEventRes, type),
        RECORD_FIELD(RandEventRes, id),
        RECORD_FIELD(RandEventRes, num),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
