#include "client/net/data/arena/ArenaPanel.h"

namespace client::net::data::arena {

namespace {
double countedRank(double rank) { return rank == 0 ? ArenaPanel::UNRANKED : rank; }
}  // namespace

bool ArenaPanel::isChallengeable(const ArenaRecord& row) const {
    const double own = countedRank(rank);
    const double other = countedRank(row.rank);
    return own - 5 <= other && other < own;
}

}  // namespace client::net::data::arena
