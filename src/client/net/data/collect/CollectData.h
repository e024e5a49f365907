#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/ArrayObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::collect {

// One of the player's collections (module 12): crew members, skills or equipment.
class CollectData : public ProtoObj {
public:
    // The collection's entries, each number as the server sent it.
    ArrayObj<Json> collects;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::collect
