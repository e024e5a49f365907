#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/ArrayObj.h"
#include "client/idea/fb/protocol/FBSubMission.h"

namespace client::idea::fb::protocol {

// The missions of one dungeon.
class FBSubChapter : public ::client::net::data::ProtoObj {
public:
    int chapter = 0;
    ::client::net::data::ArrayObj<FBSubMission> missions;

    const ::client::net::data::FieldTable& fields() const override;
};

}  // namespace client::idea::fb::protocol
