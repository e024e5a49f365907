/*
 * Wraps an array of BangEvent rows as a record whose table has a single entry.
 */
#include "client/net/data/banghui/BangEvents.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangEvents::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangEvents, events),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
