/*
 * Describes one player of the throwing game; BangCaiquanStatus nests this record twice, as
 * defender and as attacker.
 */
#include "client/net/data/banghui/BangCaiquanMember.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// The function-local static is built once, on the first call.
const FieldTable& BangCaiquanMember::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangCaiquanMember, server_id), RECORD_FIELD(BangCaiquanMember, player_id),
        RECORD_FIELD(BangCaiquanMember, rank),      RECORD_FIELD(BangCaiquanMember, level),
        RECORD_FIELD(BangCaiquanMember, name),      RECORD_FIELD(BangCaiquanMember, vip),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
