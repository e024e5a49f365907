#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong {

// The dice board (module 30, action 2).
class Die : public ProtoObj {
public:
    RECORD(Die);
    // Square 0 always shows this prize row.
    static constexpr int START_ROW = 19;

    // Free rolls left today.
    FIELD(int, free, 0);
    // The square the piece stands on, from 0.
    FIELD(int, pos, 0);
    // Per square: the row of the prize table, -1 for an empty square.
    FIELD(ArrayObj<Json>, choices);

    // The prize row of a square: START_ROW on square 0, -1 for squares the list does not cover.
    int prizeRowAt(int square) const;
};

}  // namespace client::net::data::huodong
