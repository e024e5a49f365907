/*
 * Lists the six fields of PlayerSimpleInfo2 in one table, canjuan_id last.
 */
#include "client/net/data/sns/PlayerSimpleInfo2.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::sns {

const FieldTable& PlayerSimpleInfo2::fields() const {
    // A field added to the class appears in the table only once it is listed here too.
    static const FieldTable TABLE{
        RECORD_FIELD(PlayerSimpleInfo2, sid),   RECORD_FIELD(PlayerSimpleInfo2, pid),
        RECORD_FIELD(PlayerSimpleInfo2, name),  RECORD_FIELD(PlayerSimpleInfo2, level),
        RECORD_FIELD(PlayerSimpleInfo2, faces), RECORD_FIELD(PlayerSimpleInfo2, canjuan_id),
    };
    return TABLE;
}

}  // namespace client::net::data::sns
