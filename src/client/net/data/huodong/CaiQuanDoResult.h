#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/CaiQuanPairData.h"

namespace client::net::data::huodong {

// A stakes game played (module 29, action 2).
class CaiQuanDoResult : public ProtoObj {
public:
    RECORD(CaiQuanDoResult);
    // 0 lost, 1 won, 2 won double.
    FIELD(int, rand, 0);
    // False: the reply is ignored.
    FIELD(bool, success, false);

    // The prize count: rand times the offer's toCount.
    int prizeCount(const CaiQuanPairData& offer) const { return rand * offer.toCount; }
};

}  // namespace client::net::data::huodong
