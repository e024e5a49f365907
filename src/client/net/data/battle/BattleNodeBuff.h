#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::battle {

// The bonus offer after every five gates (module 24, action 4).
class BattleNodeBuff : public ProtoObj {
public:
    // The three offers cost 3, 15 and 30 anchors for +3%, +15% and +30%.
    static constexpr int OFFER_COSTS[3] = {3, 15, 30};

    int gates = 0;
    int currStars = 0;
    // Anchors left to spend on the three offers.
    int starsRemain = 0;
    int hp = 0;
    int mp = 0;
    int atk = 0;
    int def = 0;
    // Row of the "Battle" table's "Buffs" sheet naming each offer's attribute.
    int buff = 0;

    // Whether an offer (0 to 2) can be bought; false for other indexes.
    bool canBuy(int offer) const { return offer >= 0 && offer < 3 && starsRemain >= OFFER_COSTS[offer]; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
