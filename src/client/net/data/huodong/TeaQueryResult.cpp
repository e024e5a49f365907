#include "client/net/data/huodong/TeaQueryResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& TeaQueryResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(TeaQueryResult, teaBagCount), RECORD_FIELD(TeaQueryResult, teaBagCountToday),
        RECORD_FIELD(TeaQueryResult, chooseCount), RECORD_FIELD(TeaQueryResult, drinkCount),
        RECORD_FIELD(TeaQueryResult, yuanbaoCost), RECORD_FIELD(TeaQueryResult, pos),
    };
    return TABLE;
}

int TeaQueryResult::baitPotential() const {
    static constexpr int POTENTIAL[] = {1, 2, 4, 6, 8};
    return pos >= 0 && pos <= BEST_BAIT ? POTENTIAL[pos] : 0;
}

}  // namespace client::net::data::huodong
