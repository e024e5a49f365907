/*
 * Lists the upkeep state's three fields: the cycle, the days done in it and whether today is still
 * open for upkeep.
 */
#include "client/net/data/huodong/CanBaiQueryResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& CanBaiQueryResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanBaiQueryResult, id),
        RECORD_FIELD(CanBaiQueryResult, days),
        RECORD_FIELD(CanBaiQueryResult, can),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
