#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

// The bonus offer after every five gates (module 24, action 4).
class BattleNodeBuff : public ProtoObj {
public:
    RECORD(BattleNodeBuff);
    // The three offers cost 3, 15 and 30 anchors for +3%, +15% and +30%.
    static constexpr int OFFER_COSTS[3] = {3, 15, 30};

    FIELD(int, gates, 0);
    FIELD(int, currStars, 0);
    // Anchors left to spend on the three offers.
    FIELD(int, starsRemain, 0);
    FIELD(int, hp, 0);
    FIELD(int, mp, 0);
    FIELD(int, atk, 0);
    FIELD(int, def, 0);
    // Row of the "Battle" table's "Buffs" sheet naming each offer's attribute.
    FIELD(int, buff, 0);

    // Whether an offer (0 to 2) can be bought; false for other indexes.
    bool canBuy(int offer) const { return offer >= 0 && offer < 3 && starsRemain >= OFFER_COSTS[offer]; }
};

}  // namespace client::net::data::battle
