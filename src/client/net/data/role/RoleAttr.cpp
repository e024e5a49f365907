/*
 * Lists the four attributes in one static table, which serves each RoleAttr wherever it is nested,
 * such as both in RoleData.
 */
#include "client/net/data/role/RoleAttr.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& RoleAttr::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RoleAttr, hp),
        RECORD_FIELD(RoleAttr, atk),
        RECORD_FIELD(RoleAttr, def),
        RECORD_FIELD(RoleAttr, mp),
    };
    return TABLE;
}

}  // namespace client::net::data::role
