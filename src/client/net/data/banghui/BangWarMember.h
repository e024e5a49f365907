#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// A signed-up member in fighting order.
class BangWarMember : public ProtoObj {
public:
    RECORD(BangWarMember);
    FIELD(int, server_id, 0);
    FIELD(int, player_id, 0);
    FIELD(int, face, 0);
    FIELD(String, name);
    FIELD(int, arena_rank, 0);
    FIELD(int, level, 0);
    FIELD(int, ling, 0);

    // The role whose head is shown: 10000000 + (face mod 1000000).
    int headRoleId() const { return 10000000 + face % 1000000; }
};

}  // namespace client::net::data::banghui
