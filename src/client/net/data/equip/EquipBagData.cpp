#include "client/net/data/equip/EquipBagData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

const FieldTable& EquipBagData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(EquipBagData, equips),
    };
    return TABLE;
}

void EquipBagData::putEquip(const EquipData& equip) {
    for (EquipData& held : equips) {
        if (held.uid == equip.uid) {
            held = equip;
            return;
        }
    }
    equips.value().push_back(equip);
}

}  // namespace client::net::data::equip
