#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::fight {

// What the requesting player gains from a fight.
class FightReward : public ProtoObj {
public:
    int weiwang = 0;
    int exp = 0;
    // Silver gained.
    int meso = 0;
    // The prize of the card pick: an item id, -1 gold or -2 silver.
    int itemid = 0;
    int quantity = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::fight
