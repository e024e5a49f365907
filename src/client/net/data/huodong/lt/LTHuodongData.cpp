/*
 * Tells a lottery from other activities by the first prize row alone; an activity without rows is
 * not a lottery.
 */
#include "client/net/data/huodong/lt/LTHuodongData.h"

namespace client::net::data::huodong::lt {

bool LTHuodongData::isLottery() const {
    const LTHuodongPrizes* first = prizes.at(0);
    return first != nullptr && first->prizeType == "random";
}

}  // namespace client::net::data::huodong::lt
