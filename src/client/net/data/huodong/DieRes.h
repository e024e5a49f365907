#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong {

// A roll (module 30, action 3).
class DieRes : public ProtoObj {
public:
    int free = 0;
    // The new square.
    int pos = 0;
    // What was won.
    String msg;
    // The square before the roll.
    int oldPos = 0;
    ArrayObj<Json> choices;

    // The piece ran past the last square and round to 0.
    bool wrapsAround() const { return pos == 0 && oldPos != 0; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
