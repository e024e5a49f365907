#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::idea::fb::protocol {

// One dungeon's day state in the dungeon list.
class FBInfo : public ::client::net::data::ProtoObj {
public:
    // The dungeon id, the key of the dungeon table.
    int id = 0;
    bool free = false;
    // Resets of this dungeon made today.
    int reTimes = 0;
    // True opens the next dungeon of the list.
    bool a = false;
    bool re = false;

    const ::client::net::data::FieldTable& fields() const override;
};

}  // namespace client::idea::fb::protocol
