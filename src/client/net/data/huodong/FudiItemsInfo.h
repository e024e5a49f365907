#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// A prize laid out on a land's wheel.
class FudiItemsInfo : public ProtoObj {
public:
    RECORD(FudiItemsInfo);
    FIELD(int, itemid, 0);
    FIELD(int, quantity, 0);
    // 1 an item shown by itemid; 2, 3 (silver) and 4 (a skill square) special kinds.
    FIELD(int, type, 0);
    FIELD(int, weight, 0);
};

}  // namespace client::net::data::huodong
