#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/CanBaiItem.h"

namespace client::net::data::huodong {

// A day of ship upkeep (module 22, action 2).
class CanBaiSignResult : public ProtoObj {
public:
    RECORD(CanBaiSignResult);
    FIELD(int, id, 0);
    FIELD(int, days, 0);
    FIELD(bool, can, false);
    // Not 0: the streak was broken ("每日养护，不可中断。").
    FIELD(int, again, 0);
    FIELD(CanBaiItem, item);

    bool hasPrize() const { return item.itemid != 0; }
};

}  // namespace client::net::data::huodong
