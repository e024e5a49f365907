/*
 * Lists the eleven stored fields of a crew member in a table built once. The fishing limit and the
 * shown skill level have no entry, because the header computes them from level and skill_level on
 * each call.
 */
#include "client/net/data/role/RoleData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& RoleData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RoleData, role_id),      RECORD_FIELD(RoleData, level),
        RECORD_FIELD(RoleData, skill_level),  RECORD_FIELD(RoleData, exp),
        RECORD_FIELD(RoleData, potential),    RECORD_FIELD(RoleData, shenjia),
        RECORD_FIELD(RoleData, cengci),       RECORD_FIELD(RoleData, potentialOfTea),
        RECORD_FIELD(RoleData, biguan_level), RECORD_FIELD(RoleData, train_attr),
        RECORD_FIELD(RoleData, total_attr),
    };
    return TABLE;
}

}  // namespace client::net::data::role
