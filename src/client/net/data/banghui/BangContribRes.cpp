/*
 * Lists the three integers of a construction answer, where contrib also serves as the success mark
 * when above 0.
 */
#include "client/net/data/banghui/BangContribRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangContribRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangContribRes, contrib),
        RECORD_FIELD(BangContribRes, level),
        RECORD_FIELD(BangContribRes, exp),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
