#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::equip {

// Equipment sold (module 5, action 4).
class EquipSellRes : public ProtoObj {
public:
    // Silver gained.
    int yinbi = 0;
    // uids of the equipment sold.
    ArrayObj<Json> equips;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::equip
