/*
 * Supplies the two-row field table of the id and quantity pair, built once however many items are
 * held.
 */
#include "client/net/data/item/SimpleItemData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::item {

const FieldTable& SimpleItemData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SimpleItemData, itemid),
        RECORD_FIELD(SimpleItemData, quantity),
    };
    return TABLE;
}

}  // namespace client::net::data::item
