/*
 * Lists the recruit result in a table built once; the spent soul appears as flat id and count, the
 * member as a nested RoleData.
 */
#include "client/net/data/role/SoulRecruitRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& SoulRecruitRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SoulRecruitRes, soul_id),
        RECORD_FIELD(SoulRecruitRes, soul_count),
        RECORD_FIELD(SoulRecruitRes, role),
    };
    return TABLE;
}

}  // namespace client::net::data::role
