#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/ArrayObj.h"
#include "client/idea/fb/protocol/FBInfo.h"

namespace client::idea::fb::protocol {

// The dungeon list (module 99, action 1).
class FBData : public ::client::net::data::ProtoObj {
public:
    RECORD(FBData);
    FIELD(int, count, 0);
    // The dungeons in display order.
    FIELD(::client::net::data::ArrayObj<FBInfo>, fbs);
};

}  // namespace client::idea::fb::protocol
