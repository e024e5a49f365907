/*
 * Joins a guild and its member rows in one record through a table of two entries.
 */
#include "client/net/data/banghui/BanghuiDetail.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BanghuiDetail::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BanghuiDetail, banghui),
        RECORD_FIELD(BanghuiDetail, members),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
