#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

// The first-recharge offer (module 3, action 11).
class FirstChargeRes : public ProtoObj {
public:
    RECORD(FirstChargeRes);
    enum class Offer { FirstRecharge, ClaimGold, ClaimGift, None };

    // Amount of the first recharge; 0 when none yet.
    FIELD(int, charge, 0);
    // 0 until the gift is claimed.
    FIELD(int, libaoFetched, 0);
    // 0 until the gold is claimed.
    FIELD(int, yuanbaoFetched, 0);

    // What the recharge list offers: the first recharge, then the gold, then the gift.
    Offer offer() const;
};

}  // namespace client::net::data::player
