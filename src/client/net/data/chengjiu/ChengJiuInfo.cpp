/*
 * Lists the six fields of one title. Both times are doubles because milliseconds since 1970 do not
 * fit a 32-bit int, and they start as UNSET_NUMBER, not 0.
 */
#include "client/net/data/chengjiu/ChengJiuInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::chengjiu {

const FieldTable& ChengJiuInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ChengJiuInfo, id),
        RECORD_FIELD(ChengJiuInfo, level),
        RECORD_FIELD(ChengJiuInfo, available),
        RECORD_FIELD(ChengJiuInfo, lastLevel),
        RECORD_FIELD(ChengJiuInfo, lastUpdateTime),
        RECORD_FIELD(ChengJiuInfo, left),
    };
    return TABLE;
}

}  // namespace client::net::data::chengjiu
