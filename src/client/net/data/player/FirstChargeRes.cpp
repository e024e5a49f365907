/*
 * Picks the next recharge offer; the order of the tests sets the order of the steps.
 */
#include "client/net/data/player/FirstChargeRes.h"

namespace client::net::data::player {

FirstChargeRes::Offer FirstChargeRes::offer() const {
    if (charge == 0) return Offer::FirstRecharge;
    if (charge > 0 && yuanbaoFetched == 0) return Offer::ClaimGold;
    // A negative charge skips the gold and comes straight to this test.
    if (libaoFetched == 0) return Offer::ClaimGift;
    return Offer::None;
}

}  // namespace client::net::data::player
