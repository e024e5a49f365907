/*
 * Lists a land's six fields. digsLeft finds the digs used through id, while FudiQueryResult::land
 * goes by place in the list and does not look at id.
 */
#include "client/net/data/huodong/FudisInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& FudisInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FudisInfo, id),       RECORD_FIELD(FudisInfo, limit),      RECORD_FIELD(FudisInfo, name),
        RECORD_FIELD(FudisInfo, reqYinbi), RECORD_FIELD(FudisInfo, reqYuanbao), RECORD_FIELD(FudisInfo, items),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
