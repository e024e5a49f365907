/*
 * Describes one row of the war standings; BangWarRankList::shownTop() reads rank and round here
 * and hides the row when either is 0.
 */
#include "client/net/data/banghui/BangWarSimpleInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangWarSimpleInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarSimpleInfo, bangName), RECORD_FIELD(BangWarSimpleInfo, level),
        RECORD_FIELD(BangWarSimpleInfo, rank),     RECORD_FIELD(BangWarSimpleInfo, round),
        RECORD_FIELD(BangWarSimpleInfo, ling),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
