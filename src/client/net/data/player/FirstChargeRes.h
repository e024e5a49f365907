#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::player {

// The first-recharge offer (module 3, action 11).
class FirstChargeRes : public ProtoObj {
public:
    enum class Offer { FirstRecharge, ClaimGold, ClaimGift, None };

    // Amount of the first recharge; 0 when none yet.
    int charge = 0;
    // 0 until the gift is claimed.
    int libaoFetched = 0;
    // 0 until the gold is claimed.
    int yuanbaoFetched = 0;

    // What the recharge list offers: the first recharge, then the gold, then the gift.
    Offer offer() const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
