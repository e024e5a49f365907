/*
 * Describes one member row of BanghuiDetail, where rank is the post in the guild and arena_rank is
 * a separate number.
 */
#include "client/net/data/banghui/BangMemberSimpleInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangMemberSimpleInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangMemberSimpleInfo, name),
        RECORD_FIELD(BangMemberSimpleInfo, rank),
        RECORD_FIELD(BangMemberSimpleInfo, level),
        RECORD_FIELD(BangMemberSimpleInfo, arena_rank),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
