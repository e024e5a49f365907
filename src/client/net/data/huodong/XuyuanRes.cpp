/*
 * Lists a prayer's five fields: the three of XuyuanData under the same names, then whose souls
 * were gained and how many.
 */
#include "client/net/data/huodong/XuyuanRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& XuyuanRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(XuyuanRes, freeCount), RECORD_FIELD(XuyuanRes, vipCount), RECORD_FIELD(XuyuanRes, soulId),
        RECORD_FIELD(XuyuanRes, souleGet),  RECORD_FIELD(XuyuanRes, count),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
