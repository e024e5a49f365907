#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/player/HistoryItem.h"
#include "engine/codec/Json.h"

namespace client::net::data::player {

// The handbook lists of one kind (module 3, action 8).
class HistoryRes : public ProtoObj {
public:
    RECORD(HistoryRes);
    // The kind: 0 crew members, 1 equipment, 2 skills.
    FIELD(int, id, 0);
    // Item ids the player has owned.
    FIELD(ArrayObj<Json>, self);
    // Item ids the player has only met.
    FIELD(ArrayObj<Json>, others);

    // A handbook change: from 0 adds the id to others when missing; any other value moves it
    // out of others and into self.
    void apply(const HistoryItem& change);
};

}  // namespace client::net::data::player
