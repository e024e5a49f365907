#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/ArrayObj.h"
#include "client/idea/fb/protocol/FBSubChapter.h"

namespace client::idea::fb::protocol {

// One dungeon with its missions (module 99, action 2).
class FBSubData : public ::client::net::data::ProtoObj {
public:
    int cd = 0;
    // The dungeon id.
    int id = 0;
    // Only the first entry is read.
    ::client::net::data::ArrayObj<FBSubChapter> chapters;

    const ::client::net::data::FieldTable& fields() const override;
};

}  // namespace client::idea::fb::protocol
