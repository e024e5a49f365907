/*
 * Lists a prize's item id and quantity in one table, built on first use and shared by all prizes.
 */
#include "client/net/data/huodong/CanBaiItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& CanBaiItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanBaiItem, itemid),
        RECORD_FIELD(CanBaiItem, quantity),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
