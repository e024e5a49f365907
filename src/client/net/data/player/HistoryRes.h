#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/player/HistoryItem.h"
#include "engine/codec/Json.h"

namespace client::net::data::player {

// The handbook lists of one kind (module 3, action 8).
class HistoryRes : public ProtoObj {
public:
    // The kind: 0 crew members, 1 equipment, 2 skills.
    int id = 0;
    // Item ids the player has owned.
    ArrayObj<Json> self;
    // Item ids the player has only met.
    ArrayObj<Json> others;

    // A handbook change: from 0 adds the id to others when missing; any other value moves it
    // out of others and into self.
    void apply(const HistoryItem& change);

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
