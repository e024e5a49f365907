#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong {

// A roll (module 30, action 3).
class DieRes : public ProtoObj {
public:
    RECORD(DieRes);
    FIELD(int, free, 0);
    // The new square.
    FIELD(int, pos, 0);
    // What was won.
    FIELD(String, msg);
    // The square before the roll.
    FIELD(int, oldPos, 0);
    FIELD(ArrayObj<Json>, choices);

    // The piece ran past the last square and round to 0.
    bool wrapsAround() const { return pos == 0 && oldPos != 0; }
};

}  // namespace client::net::data::huodong
