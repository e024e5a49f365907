/*
 * Lists amount, the single field; it is read as a flag here, not as a tier's threshold as in
 * ConsumeHuodongItem.
 */
#include "client/net/data/huodong/cz/MonthCardHuodongGainRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& MonthCardHuodongGainRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MonthCardHuodongGainRes, amount),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
