/*
 * Applies the cross-server challenge rule to two ranks, after turning rank 0 into UNRANKED on both
 * sides.
 */
#include "client/net/data/arena/ArenaPanel.h"

namespace client::net::data::arena {

namespace {
int countedRank(int rank) { return rank == 0 ? ArenaPanel::UNRANKED : rank; }
}  // namespace

bool ArenaPanel::isChallengeable(const ArenaRecord& row) const {
    // For an unranked player own is 101, so ranks 96 to 100 pass, while another unranked row is
    // also 101 and fails.
    const int own = countedRank(rank);
    const int other = countedRank(row.rank);
    return own - 5 <= other && other < own;
}

}  // namespace client::net::data::arena
