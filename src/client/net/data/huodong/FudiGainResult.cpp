/*
 * Lists the seven fields of a dig's result. left uses -1 for no time given, so 0 seconds stays
 * distinct. With itemId 7 and select 9, shownItemId gives 9 for type 4 and 7 for other types.
 */
#include "client/net/data/huodong/FudiGainResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& FudiGainResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FudiGainResult, now),      RECORD_FIELD(FudiGainResult, left),
        RECORD_FIELD(FudiGainResult, type),     RECORD_FIELD(FudiGainResult, itemId),
        RECORD_FIELD(FudiGainResult, select),   RECORD_FIELD(FudiGainResult, gained),
        RECORD_FIELD(FudiGainResult, position),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
