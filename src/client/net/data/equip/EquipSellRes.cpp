/*
 * Lists the two fields of a sale: the silver and the uids, which are Json values, not EquipData
 * records.
 */
#include "client/net/data/equip/EquipSellRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

const FieldTable& EquipSellRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(EquipSellRes, yinbi),
        RECORD_FIELD(EquipSellRes, equips),
    };
    return TABLE;
}

}  // namespace client::net::data::equip
