#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// Fishing for potential (module 33, actions 1 to 4).
class TeaQueryResult : public ProtoObj {
public:
    RECORD(TeaQueryResult);
    static constexpr int FREE_CHOICES = 4;
    static constexpr int BEST_BAIT = 4;

    // Coupons owned.
    FIELD(int, teaBagCount, 0);
    // Coupons gained today.
    FIELD(int, teaBagCountToday, 0);
    // Baits chosen today; 4 are free.
    FIELD(int, chooseCount, 0);
    // Fishing tries left today.
    FIELD(int, drinkCount, 0);
    // Gold price of the next bait choice.
    FIELD(int, yuanbaoCost, 0);
    // The bait chosen, 0 to 4.
    FIELD(int, pos, 0);

    int freeChoicesLeft() const { return chooseCount >= FREE_CHOICES ? 0 : FREE_CHOICES - chooseCount; }
    bool canChooseAgain() const { return pos < BEST_BAIT; }
    // The potential the chosen bait adds: 1, 2, 4, 6 or 8; 0 for a bait out of range.
    int baitPotential() const;
};

}  // namespace client::net::data::huodong
