#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// One offer of the stakes game.
class CaiQuanPairData : public ProtoObj {
public:
    RECORD(CaiQuanPairData);
    static constexpr int SILVER = 1;
    static constexpr int GOLD = 5;

    // The stake: 1 silver, 5 gold, else an item id.
    FIELD(int, fromId, 0);
    FIELD(int, fromCount, 0);
    // The prize, coded the same way.
    FIELD(int, toId, 0);
    // The prize count per win.
    FIELD(int, toCount, 0);
};

}  // namespace client::net::data::huodong
