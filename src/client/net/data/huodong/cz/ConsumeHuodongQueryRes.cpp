/*
 * Marks a rebate tier as claimed in the held list, which turns its claimable false.
 */
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"

namespace client::net::data::huodong::cz {

bool ConsumeHuodongQueryRes::markFetched(int amount) {
    for (ConsumeHuodongItem& node : nodes) {
        // The threshold serves as the tier's key; only the first match changes.
        if (node.amount == amount) {
            node.fetched = 1;
            return true;
        }
    }
    return false;
}

}  // namespace client::net::data::huodong::cz
