#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/SimpleItemData.h"
#include "engine/codec/Json.h"

namespace client::net::data::equip {

// Equipment decomposed (module 5, action 15).
class EquipSmeltRes : public ProtoObj {
public:
    RECORD(EquipSmeltRes);
    // Silver gained.
    FIELD(int, yinbi, 0);
    // uids of the equipment decomposed.
    FIELD(ArrayObj<Json>, equips);
    // Materials gained.
    FIELD(ArrayObj<item::SimpleItemData>, items);
};

}  // namespace client::net::data::equip
