#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong {

// What the dice board gave (module 30, action 4).
class DieGain : public ProtoObj {
public:
    RECORD(DieGain);
    // Per row of the prize table, how often that prize was collected.
    FIELD(ArrayObj<Json>, gains);
};

}  // namespace client::net::data::huodong
