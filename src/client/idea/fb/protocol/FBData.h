#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/ArrayObj.h"
#include "client/idea/fb/protocol/FBInfo.h"

namespace client::idea::fb::protocol {

// The dungeon list (module 99, action 1).
class FBData : public ::client::net::data::ProtoObj {
public:
    int count = 0;
    // The dungeons in display order.
    ::client::net::data::ArrayObj<FBInfo> fbs;

    const ::client::net::data::FieldTable& fields() const override;
};

}  // namespace client::idea::fb::protocol
