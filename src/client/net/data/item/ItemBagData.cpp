#include "client/net/data/item/ItemBagData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::item {

const FieldTable& ItemBagData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ItemBagData, items),
    };
    return TABLE;
}

}  // namespace client::net::data::item
