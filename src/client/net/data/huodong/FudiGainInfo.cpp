/*
 * Names the two fields of a land's dig count; FudiQueryResult finds entries by fudiId and reads or
 * overwrites gained.
 */
#include "client/net/data/huodong/FudiGainInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& FudiGainInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FudiGainInfo, fudiId),
        RECORD_FIELD(FudiGainInfo, gained),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
