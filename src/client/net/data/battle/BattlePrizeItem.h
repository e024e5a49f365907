#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::battle {

// An item of a node prize.
class BattlePrizeItem : public ProtoObj {
public:
    int itemid = 0;
    int quantity = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
