#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// A member in a guild's detail window.
class BangMemberSimpleInfo : public ProtoObj {
public:
    RECORD(BangMemberSimpleInfo);
    FIELD(String, name);
    // Post.
    FIELD(int, rank, 0);
    FIELD(int, level, 0);
    FIELD(int, arena_rank, 0);
};

}  // namespace client::net::data::banghui
