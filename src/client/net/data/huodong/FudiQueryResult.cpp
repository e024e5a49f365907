/*
 * Keeps digs per land in a list searched from the front: gainedOn reads the first entry with the
 * land's id and setGained overwrites that same one, so digsLeft follows at once.
 */
#include "client/net/data/huodong/FudiQueryResult.h"

namespace client::net::data::huodong {

int FudiQueryResult::gainedOn(int fudiId) const {
    for (const FudiGainInfo& gain : gains) {
        if (gain.fudiId == fudiId) return gain.gained;
    }
    return 0;
}

void FudiQueryResult::setGained(int fudiId, int gained) {
    for (FudiGainInfo& gain : gains) {
        if (gain.fudiId == fudiId) {
            gain.gained = gained;
            return;
        }
    }
    // No entry yet: with limit 5, recording 1 here takes digsLeft from 5 to 4.
    FudiGainInfo entry;
    entry.fudiId = fudiId;
    entry.gained = gained;
    gains.value().push_back(entry);
}

}  // namespace client::net::data::huodong
