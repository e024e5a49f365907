#pragma once

#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::mystery {

// One good of the secret shop.
class MysteryGoodItem : public ProtoObj {
public:
    // Sent in the exchange request.
    int id = 0;
    // 0 while it can be exchanged.
    int state = 0;
    // What is offered: -1 gold, -2 silver, else an item id.
    int itemId = 0;
    int num = 0;
    // What it costs: -1 gold, -2 silver, else the item paid.
    int costId = 0;
    int costNum = 0;
    // Item information describing a gift box.
    Json extra;

    bool canExchange() const { return state == 0; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::mystery
