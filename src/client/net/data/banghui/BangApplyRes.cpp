/*
 * Ties the guild id to the application state, so one table covers both parts of the answer.
 */
#include "client/net/data/banghui/BangApplyRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangApplyRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangApplyRes, banghuiId),
        RECORD_FIELD(BangApplyRes, applied),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
