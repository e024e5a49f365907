#include "client/net/data/huodong/lt/LTHuodongPrizes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::lt {

const FieldTable& LTHuodongPrizes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(LTHuodongPrizes, index), RECORD_FIELD(LTHuodongPrizes, prizeType),
        RECORD_FIELD(LTHuodongPrizes, state), RECORD_FIELD(LTHuodongPrizes, canGainNum),
        RECORD_FIELD(LTHuodongPrizes, desc),  RECORD_FIELD(LTHuodongPrizes, prize),
        RECORD_FIELD(LTHuodongPrizes, cost),
    };
    return TABLE;
}

void LTHuodongPrizes::claimOnce() {
    if (canGainNum > 0) --canGainNum;
    if (canGainNum == 0) state = STATE_TAKEN;
}

}  // namespace client::net::data::huodong::lt
