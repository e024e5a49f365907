#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/CaiQuanPairData.h"

namespace client::net::data::huodong {

// A stakes game played (module 29, action 2).
class CaiQuanDoResult : public ProtoObj {
public:
    // 0 lost, 1 won, 2 won double.
    int rand = 0;
    // False: the reply is ignored.
    bool success = false;

    // The prize count: rand times the offer's toCount.
    int prizeCount(const CaiQuanPairData& offer) const { return rand * offer.toCount; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
