/*
 * Describes the game's state: three integers, two nested player records and an array of events.
 */
#include "client/net/data/banghui/BangCaiquanStatus.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// The returned reference stays valid after the call because the table is static.
const FieldTable& BangCaiquanStatus::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangCaiquanStatus, delay),       RECORD_FIELD(BangCaiquanStatus, caiquan_count),
        RECORD_FIELD(BangCaiquanStatus, in_progress), RECORD_FIELD(BangCaiquanStatus, defender),
        RECORD_FIELD(BangCaiquanStatus, attacker),    RECORD_FIELD(BangCaiquanStatus, events),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
