/*
 * Lists the member's id and new tier in a shared table, under the same field names as in RoleData.
 */
#include "client/net/data/role/SoulBreakRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& SoulBreakRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SoulBreakRes, role_id),
        RECORD_FIELD(SoulBreakRes, cengci),
    };
    return TABLE;
}

}  // namespace client::net::data::role
