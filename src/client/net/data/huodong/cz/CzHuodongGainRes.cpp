/*
 * Lists a claim's total, outcome and new claim states. resultGainInfo is plain Json under the same
 * name as in CzHuodongQueryRes.
 */
#include "client/net/data/huodong/cz/CzHuodongGainRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& CzHuodongGainRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CzHuodongGainRes, chargeTotal),
        RECORD_FIELD(CzHuodongGainRes, success),
        RECORD_FIELD(CzHuodongGainRes, resultGainInfo),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
