/*
 * Lists the four token bonuses as separate named fields, where BangWarJoinStatus keeps them in an
 * array, together with an event list.
 */
#include "client/net/data/banghui/BangWarLingStatus.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangWarLingStatus::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarLingStatus, hp),     RECORD_FIELD(BangWarLingStatus, atk),
        RECORD_FIELD(BangWarLingStatus, def),    RECORD_FIELD(BangWarLingStatus, mp),
        RECORD_FIELD(BangWarLingStatus, events),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
