/*
 * Merges single equipment updates into the bag, with uid as the key.
 */
#include "client/net/data/equip/EquipBagData.h"

namespace client::net::data::equip {

void EquipBagData::putEquip(const EquipData& equip) {
    for (EquipData& held : equips) {
        if (held.uid == equip.uid) {
            // Overwrites the whole entry, so the update must carry the complete piece, not just
            // changed fields.
            held = equip;
            return;
        }
    }
    equips.value().push_back(equip);
}

}  // namespace client::net::data::equip
