#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::mystery {

// One good of the secret shop.
class MysteryGoodItem : public ProtoObj {
public:
    RECORD(MysteryGoodItem);
    // Sent in the exchange request.
    FIELD(int, id, 0);
    // 0 while it can be exchanged.
    FIELD(int, state, 0);
    // What is offered: -1 gold, -2 silver, else an item id.
    FIELD(int, itemId, 0);
    FIELD(int, num, 0);
    // What it costs: -1 gold, -2 silver, else the item paid.
    FIELD(int, costId, 0);
    FIELD(int, costNum, 0);
    // Item information describing a gift box.
    FIELD(Json, extra);

    bool canExchange() const { return state == 0; }
};

}  // namespace client::net::data::mystery
