#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/item/SimpleItemData.h"
#include "engine/codec/Json.h"

namespace client::net::data::equip {

// Equipment decomposed (module 5, action 15).
class EquipSmeltRes : public ProtoObj {
public:
    // Silver gained.
    int yinbi = 0;
    // uids of the equipment decomposed.
    ArrayObj<Json> equips;
    // Materials gained.
    ArrayObj<item::SimpleItemData> items;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::equip
