/*
 * Gives the field table of a gift pack description; its items row stands for a whole list of
 * SimpleItemData records.
 */
#include "client/net/data/item/ItemInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::item {

const FieldTable& ItemInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ItemInfo, name),
        RECORD_FIELD(ItemInfo, desc),
        RECORD_FIELD(ItemInfo, icon),
        RECORD_FIELD(ItemInfo, items),
    };
    return TABLE;
}

}  // namespace client::net::data::item
