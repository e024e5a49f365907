#include "client/net/data/arena/ArenaPanel.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& ArenaPanel::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ArenaPanel, rank),
        RECORD_FIELD(ArenaPanel, score),
        RECORD_FIELD(ArenaPanel, challenge),
        RECORD_FIELD(ArenaPanel, level),
        RECORD_FIELD(ArenaPanel, open),
        RECORD_FIELD(ArenaPanel, attrs),
        RECORD_FIELD(ArenaPanel, showPlayers),
        RECORD_FIELD(ArenaPanel, enemyPlayers),
        RECORD_FIELD(ArenaPanel, challengePlayers),
        RECORD_FIELD(ArenaPanel, weakPlayers),
    };
    return TABLE;
}

namespace {
double countedRank(double rank) { return rank == 0 ? ArenaPanel::UNRANKED : rank; }
}  // namespace

bool ArenaPanel::isChallengeable(const ArenaRecord& row) const {
    const double own = countedRank(rank);
    const double other = countedRank(row.rank);
    return own - 5 <= other && other < own;
}

}  // namespace client::net::data::arena
