/*
 * Lists the four month card fields in one static table, built on the first call to fields() and
 * shared by every record of the class.
 */
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& MonthCardHuodongQueryRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MonthCardHuodongQueryRes, remain),
        RECORD_FIELD(MonthCardHuodongQueryRes, consume),
        RECORD_FIELD(MonthCardHuodongQueryRes, amount),
        RECORD_FIELD(MonthCardHuodongQueryRes, value),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
