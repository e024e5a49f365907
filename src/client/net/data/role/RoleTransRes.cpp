/*
 * Lists the transfer's two sides in a static table: the source only by id, the receiver as a full
 * RoleData.
 */
#include "client/net/data/role/RoleTransRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& RoleTransRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RoleTransRes, src_role_id),
        RECORD_FIELD(RoleTransRes, role),
    };
    return TABLE;
}

}  // namespace client::net::data::role
