/*
 * Puts the player's own myrank number beside an array of members, which holds applicants for the
 * other action.
 */
#include "client/net/data/banghui/BanghuiMemberList.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BanghuiMemberList::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BanghuiMemberList, myrank),
        RECORD_FIELD(BanghuiMemberList, members),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
