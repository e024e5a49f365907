/*
 * Counts down the claims of a prize row: going from 1 to 0 also marks it taken, while a negative
 * count changes nothing.
 */
#include "client/net/data/huodong/lt/LTHuodongPrizes.h"

namespace client::net::data::huodong::lt {

void LTHuodongPrizes::claimOnce() {
    if (canGainNum > 0) --canGainNum;
    if (canGainNum == 0) state = STATE_TAKEN;
}

}  // namespace client::net::data::huodong::lt
