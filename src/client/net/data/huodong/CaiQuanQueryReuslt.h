#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/CaiQuanPairData.h"

namespace client::net::data::huodong {

// The stakes game's offers (module 29, action 1).
class CaiQuanQueryReuslt : public ProtoObj {
public:
    // Seconds until the offers are refreshed.
    int lastRefreshTime = 0;
    CaiQuanPairData pair0;
    CaiQuanPairData pair1;
    CaiQuanPairData pair2;

    // The offer by index ("pair" followed by it), or null outside 0..2.
    const CaiQuanPairData* pair(int index) const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
