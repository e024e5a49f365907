/*
 * Gives the field table of an owned item. The extra row refers to a nested ItemInfo record, which
 * brings its own table, so the gift pack's fields are not repeated here.
 */
#include "client/net/data/item/ItemData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::item {

const FieldTable& ItemData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ItemData, teamMember), RECORD_FIELD(ItemData, memberPos), RECORD_FIELD(ItemData, role),
        RECORD_FIELD(ItemData, uid),        RECORD_FIELD(ItemData, itemid),    RECORD_FIELD(ItemData, quantity),
        RECORD_FIELD(ItemData, shenjia),    RECORD_FIELD(ItemData, skillPos),  RECORD_FIELD(ItemData, extra),
    };
    return TABLE;
}

}  // namespace client::net::data::item
