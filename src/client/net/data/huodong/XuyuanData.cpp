/*
 * Lists the two prayer counts and the soul prayed for. prayersUsed adds the counts in 64 bits, so
 * the sum itself cannot overflow.
 */
#include "client/net/data/huodong/XuyuanData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& XuyuanData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(XuyuanData, freeCount),
        RECORD_FIELD(XuyuanData, vipCount),
        RECORD_FIELD(XuyuanData, soulId),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
