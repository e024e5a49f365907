/*
 * Turns the chosen bait into its potential through a small table.
 */
#include "client/net/data/huodong/TeaQueryResult.h"

namespace client::net::data::huodong {

int TeaQueryResult::baitPotential() const {
    static constexpr int POTENTIAL[] = {1, 2, 4, 6, 8};
    // The range test guards the index, so POTENTIAL needs BEST_BAIT + 1 entries. pos 3 gives 6,
    // pos 5 gives 0.
    return pos >= 0 && pos <= BEST_BAIT ? POTENTIAL[pos] : 0;
}

}  // namespace client::net::data::huodong
