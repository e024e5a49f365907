#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/ArrayObj.h"
#include "client/idea/fb/protocol/FBSubChapter.h"

namespace client::idea::fb::protocol {

// One dungeon with its missions (module 99, action 2).
class FBSubData : public ::client::net::data::ProtoObj {
public:
    RECORD(FBSubData);
    FIELD(int, cd, 0);
    // The dungeon id.
    FIELD(int, id, 0);
    // Only the first entry is read.
    FIELD(::client::net::data::ArrayObj<FBSubChapter>, chapters);
};

}  // namespace client::idea::fb::protocol
