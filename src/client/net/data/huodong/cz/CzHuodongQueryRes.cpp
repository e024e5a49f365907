/*
 * Lists the rebate's id and total, then two plain Json parts: resultGainInfo for the claim states
 * and resource for the description and tiers, which come only on request.
 */
#include "client/net/data/huodong/cz/CzHuodongQueryRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& CzHuodongQueryRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CzHuodongQueryRes, huoDongId),
        RECORD_FIELD(CzHuodongQueryRes, chargeTotal),
        RECORD_FIELD(CzHuodongQueryRes, resultGainInfo),
        RECORD_FIELD(CzHuodongQueryRes, resource),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
