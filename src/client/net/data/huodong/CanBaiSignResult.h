#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/CanBaiItem.h"

namespace client::net::data::huodong {

// A day of ship upkeep (module 22, action 2).
class CanBaiSignResult : public ProtoObj {
public:
    int id = 0;
    int days = 0;
    bool can = false;
    // Not 0: the streak was broken ("每日养护，不可中断。").
    int again = 0;
    CanBaiItem item;

    bool hasPrize() const { return item.itemid != 0; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
