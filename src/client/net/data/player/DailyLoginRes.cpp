/*
 * Searches and updates the sign-in states, which are held as JSON values and converted to integers
 * for the comparison.
 */
#include "client/net/data/player/DailyLoginRes.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::player {

bool DailyLoginRes::hasClaimable() const {
    for (const Json& state : loginStat) {
        if (EcmaConvert::toInt32(state) == CLAIMABLE) return true;
    }
    return false;
}

void DailyLoginRes::apply(const LoginGainRes& gain) {
    // Days count from 1 and the list from 0: day 3 is entry 2. Widening before the subtraction
    // keeps the smallest int from overflowing.
    if (Json* state = loginStat.at(static_cast<std::int64_t>(gain.day) - 1)) *state = gain.status;
}

}  // namespace client::net::data::player
