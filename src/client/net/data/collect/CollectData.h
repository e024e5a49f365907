#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/ArrayObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::collect {

// One of the player's collections (module 12): crew members, skills or equipment.
class CollectData : public ProtoObj {
public:
    RECORD(CollectData);
    // The collection's entries, each number as the server sent it.
    FIELD(ArrayObj<Json>, collects);
};

}  // namespace client::net::data::collect
