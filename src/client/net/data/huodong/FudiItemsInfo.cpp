/*
 * Lists the four fields of one wheel prize. The id is spelled itemid here but itemId in
 * FudiGainResult, and each table entry has to match its own member.
 */
#include "client/net/data/huodong/FudiItemsInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& FudiItemsInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FudiItemsInfo, itemid),
        RECORD_FIELD(FudiItemsInfo, quantity),
        RECORD_FIELD(FudiItemsInfo, type),
        RECORD_FIELD(FudiItemsInfo, weight),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
