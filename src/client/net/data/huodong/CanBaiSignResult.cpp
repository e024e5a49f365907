/*
 * Lists the sign reply's five fields: id, days and can as in the query reply, plus again and the
 * nested prize that hasPrize() tests.
 */
#include "client/net/data/huodong/CanBaiSignResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& CanBaiSignResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanBaiSignResult, id),   RECORD_FIELD(CanBaiSignResult, days),
        RECORD_FIELD(CanBaiSignResult, can),  RECORD_FIELD(CanBaiSignResult, again),
        RECORD_FIELD(CanBaiSignResult, item),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
