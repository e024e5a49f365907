#include "client/net/data/huodong/lt/LTHuodongData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::lt {

const FieldTable& LTHuodongData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(LTHuodongData, id),         RECORD_FIELD(LTHuodongData, title),
        RECORD_FIELD(LTHuodongData, desc),       RECORD_FIELD(LTHuodongData, priority),
        RECORD_FIELD(LTHuodongData, remainTime), RECORD_FIELD(LTHuodongData, prizeNum),
        RECORD_FIELD(LTHuodongData, msg),        RECORD_FIELD(LTHuodongData, prizes),
    };
    return TABLE;
}

bool LTHuodongData::isLottery() const {
    const LTHuodongPrizes* first = prizes.at(0);
    return first != nullptr && first->prizeType == "random";
}

}  // namespace client::net::data::huodong::lt
