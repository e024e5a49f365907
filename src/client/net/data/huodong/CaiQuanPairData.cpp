/*
 * Lists an offer's four fields, stake first and then prize, each as an id with its count. SILVER
 * and GOLD are id values, not fields.
 */
#include "client/net/data/huodong/CaiQuanPairData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& CaiQuanPairData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CaiQuanPairData, fromId),
        RECORD_FIELD(CaiQuanPairData, fromCount),
        RECORD_FIELD(CaiQuanPairData, toId),
        RECORD_FIELD(CaiQuanPairData, toCount),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
