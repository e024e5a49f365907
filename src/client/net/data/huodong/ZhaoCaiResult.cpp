/*
 * Lists the five fields of one try. cost belongs to the try just made and nextCost to the one
 * after, unlike ZhaoCaiRes, where cost is the next price.
 */
#include "client/net/data/huodong/ZhaoCaiResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& ZhaoCaiResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ZhaoCaiResult, left),     RECORD_FIELD(ZhaoCaiResult, ybCount),
        RECORD_FIELD(ZhaoCaiResult, nextCost), RECORD_FIELD(ZhaoCaiResult, endTime),
        RECORD_FIELD(ZhaoCaiResult, cost),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
