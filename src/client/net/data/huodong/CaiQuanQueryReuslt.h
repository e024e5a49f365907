#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/CaiQuanPairData.h"

namespace client::net::data::huodong {

// The stakes game's offers (module 29, action 1).
class CaiQuanQueryReuslt : public ProtoObj {
public:
    RECORD(CaiQuanQueryReuslt);
    // Seconds until the offers are refreshed.
    FIELD(int, lastRefreshTime, 0);
    FIELD(CaiQuanPairData, pair0);
    FIELD(CaiQuanPairData, pair1);
    FIELD(CaiQuanPairData, pair2);

    // The offer by index ("pair" followed by it), or null outside 0..2.
    const CaiQuanPairData* pair(int index) const;
};

}  // namespace client::net::data::huodong
