/*
 * Lists the three fields of a decomposition: the silver, the uids given up as Json values, and the
 * materials received.
 */
#include "client/net/data/equip/EquipSmeltRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

const FieldTable& EquipSmeltRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(EquipSmeltRes, yinbi),
        RECORD_FIELD(EquipSmeltRes, equips),
        RECORD_FIELD(EquipSmeltRes, items),
    };
    return TABLE;
}

}  // namespace client::net::data::equip
