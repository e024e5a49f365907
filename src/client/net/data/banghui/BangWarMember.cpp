/*
 * Describes one signed-up member. The face number also feeds headRoleId(), where 2000123 leaves
 * 123 after the modulo and gives role 10000123.
 */
#include "client/net/data/banghui/BangWarMember.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangWarMember::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarMember, server_id),  RECORD_FIELD(BangWarMember, player_id),
        RECORD_FIELD(BangWarMember, face),       RECORD_FIELD(BangWarMember, name),
        RECORD_FIELD(BangWarMember, arena_rank), RECORD_FIELD(BangWarMember, level),
        RECORD_FIELD(BangWarMember, ling),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
