/*
 * Describes the item record by a table built on first use; callers get a reference to it, not a
 * copy.
 */
#include "client/net/data/huodong/lt/LTHuodongItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::lt {

const FieldTable& LTHuodongItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(LTHuodongItem, itemId),
        RECORD_FIELD(LTHuodongItem, num),
        RECORD_FIELD(LTHuodongItem, extra),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::lt
