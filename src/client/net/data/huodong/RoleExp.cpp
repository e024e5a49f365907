/*
 * Lists the four fields of a member's gain. levelledUp compares the last two: 7 to 8 is true, 8 to
 * 8 is false.
 */
#include "client/net/data/huodong/RoleExp.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& RoleExp::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RoleExp, role),
        RECORD_FIELD(RoleExp, exp),
        RECORD_FIELD(RoleExp, level_before),
        RECORD_FIELD(RoleExp, level_after),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
