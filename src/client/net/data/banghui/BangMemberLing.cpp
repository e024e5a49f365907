/*
 * Describes one war participant by name, level and tokens used; BangWarInfo holds an array of
 * these as its joiners.
 */
#include "client/net/data/banghui/BangMemberLing.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangMemberLing::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangMemberLing, name),
        RECORD_FIELD(BangMemberLing, level),
        RECORD_FIELD(BangMemberLing, ling),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
