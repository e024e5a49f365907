#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// One offer of the stakes game.
class CaiQuanPairData : public ProtoObj {
public:
    static constexpr int SILVER = 1;
    static constexpr int GOLD = 5;

    // The stake: 1 silver, 5 gold, else an item id.
    int fromId = 0;
    int fromCount = 0;
    // The prize, coded the same way.
    int toId = 0;
    // The prize count per win.
    int toCount = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
