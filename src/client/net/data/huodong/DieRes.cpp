/*
 * Describes a roll's five fields in one table. wrapsAround needs both pos and oldPos: 0 after 38
 * is a wrap, 0 after 0 is not.
 */
#include "client/net/data/huodong/DieRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& DieRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(DieRes, free),   RECORD_FIELD(DieRes, pos),     RECORD_FIELD(DieRes, msg),
        RECORD_FIELD(DieRes, oldPos), RECORD_FIELD(DieRes, choices),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
