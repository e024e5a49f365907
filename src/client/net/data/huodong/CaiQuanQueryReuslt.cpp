#include "client/net/data/huodong/CaiQuanQueryReuslt.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& CaiQuanQueryReuslt::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CaiQuanQueryReuslt, lastRefreshTime),
        RECORD_FIELD(CaiQuanQueryReuslt, pair0),
        RECORD_FIELD(CaiQuanQueryReuslt, pair1),
        RECORD_FIELD(CaiQuanQueryReuslt, pair2),
    };
    return TABLE;
}

const CaiQuanPairData* CaiQuanQueryReuslt::pair(int index) const {
    switch (index) {
        case 0:
            return &pair0;
        case 1:
            return &pair1;
        case 2:
            return &pair2;
        default:
            return nullptr;
    }
}

}  // namespace client::net::data::huodong
