/*
 * Lists the merge reply's four fields in one static table, built on the first fields() call and
 * returned by reference from then on.
 */
#include "client/net/data/equip/MergeStoneRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

const FieldTable& MergeStoneRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MergeStoneRes, from),
        RECORD_FIELD(MergeStoneRes, from_quantity),
        RECORD_FIELD(MergeStoneRes, to),
        RECORD_FIELD(MergeStoneRes, to_quantity),
    };
    return TABLE;
}

}  // namespace client::net::data::equip
