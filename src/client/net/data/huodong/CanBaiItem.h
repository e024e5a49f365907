#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// A prize of the ship upkeep.
class CanBaiItem : public ProtoObj {
public:
    RECORD(CanBaiItem);
    // 0 for none.
    FIELD(int, itemid, 0);
    FIELD(int, quantity, 0);
};

}  // namespace client::net::data::huodong
