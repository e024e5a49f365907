/*
 * Gives FriendRemoveInfo its field table, sid first and then pid.
 */
#include "client/net/data/sns/FriendRemoveInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::sns {

const FieldTable& FriendRemoveInfo::fields() const {
    // Built on the first call and then shared by all instances.
    static const FieldTable TABLE{
        RECORD_FIELD(FriendRemoveInfo, sid),
        RECORD_FIELD(FriendRemoveInfo, pid),
    };
    return TABLE;
}

}  // namespace client::net::data::sns
