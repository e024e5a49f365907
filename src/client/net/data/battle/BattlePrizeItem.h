#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

// An item of a node prize.
class BattlePrizeItem : public ProtoObj {
public:
    RECORD(BattlePrizeItem);
    FIELD(int, itemid, 0);
    FIELD(int, quantity, 0);
};

}  // namespace client::net::data::battle
