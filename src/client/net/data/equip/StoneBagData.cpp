/*
 * Supplies the field table of the gem bag, whose single entry is the item array.
 */
#include "client/net/data/equip/StoneBagData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

const FieldTable& StoneBagData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(StoneBagData, items),
    };
    return TABLE;
}

}  // namespace client::net::data::equip
