#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

// What the requesting player gains from a fight.
class FightReward : public ProtoObj {
public:
    RECORD(FightReward);
    FIELD(int, weiwang, 0);
    FIELD(int, exp, 0);
    // Silver gained.
    FIELD(int, meso, 0);
    // The prize of the card pick: an item id, -1 gold or -2 silver.
    FIELD(int, itemid, 0);
    FIELD(int, quantity, 0);
};

}  // namespace client::net::data::fight
