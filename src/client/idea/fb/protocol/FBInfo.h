#pragma once

#include "client/net/data/RecordField.h"

namespace client::idea::fb::protocol {

// One dungeon's day state in the dungeon list.
class FBInfo : public ::client::net::data::ProtoObj {
public:
    RECORD(FBInfo);
    // The dungeon id, the key of the dungeon table.
    FIELD(int, id, 0);
    FIELD(bool, free, false);
    // Resets of this dungeon made today.
    FIELD(int, reTimes, 0);
    // True opens the next dungeon of the list.
    FIELD(bool, a, false);
    FIELD(bool, re, false);
};

}  // namespace client::idea::fb::protocol
