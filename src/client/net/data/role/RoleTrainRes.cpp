/*
 * Lists the training outcome in one shared table; train_delta is a nested RoleAttr holding
 * changes, not the member's totals.
 */
#include "client/net/data/role/RoleTrainRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& RoleTrainRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RoleTrainRes, potential),
        RECORD_FIELD(RoleTrainRes, item_count),
        RECORD_FIELD(RoleTrainRes, train_delta),
    };
    return TABLE;
}

}  // namespace client::net::data::role
