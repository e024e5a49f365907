#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/equip/EquipData.h"

namespace client::net::data::equip {

// All owned equipment, worn or not (module 5, action 1).
class EquipBagData : public ProtoObj {
public:
    RECORD(EquipBagData);
    FIELD(ArrayObj<EquipData>, equips);

    // An equipment update replaces the entry with the same uid, or is appended.
    void putEquip(const EquipData& equip);
};

}  // namespace client::net::data::equip
