#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::equip {

// Equipment sold (module 5, action 4).
class EquipSellRes : public ProtoObj {
public:
    RECORD(EquipSellRes);
    // Silver gained.
    FIELD(int, yinbi, 0);
    // uids of the equipment sold.
    FIELD(ArrayObj<Json>, equips);
};

}  // namespace client::net::data::equip
