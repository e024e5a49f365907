/*
 * Searches the taken prizes one by one, converting each free JSON id to an int before comparing;
 * an empty list gives false.
 */
#include "client/net/data/arena/ArenaScore.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::arena {

bool ArenaScore::hasGainedPrize(int prizeId) const {
    for (const Json& id : gainedPrize) {
        if (EcmaConvert::toInt32(id) == prizeId) return true;
    }
    return false;
}

}  // namespace client::net::data::arena
