#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong {

// What the dice board gave (module 30, action 4).
class DieGain : public ProtoObj {
public:
    // Per row of the prize table, how often that prize was collected.
    ArrayObj<Json> gains;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
