/*
 * Lists amount, the single field of a claim; ConsumeHuodongQueryRes::markFetched looks up rebate
 * tiers by such an amount.
 */
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& ConsumeHuodongGainRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ConsumeHuodongGainRes, amount),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
