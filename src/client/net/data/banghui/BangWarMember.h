#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// A signed-up member in fighting order.
class BangWarMember : public ProtoObj {
public:
    int server_id = 0;
    int player_id = 0;
    int face = 0;
    String name;
    int arena_rank = 0;
    int level = 0;
    int ling = 0;

    // The role whose head is shown: 10000000 + (face mod 1000000).
    int headRoleId() const { return 10000000 + face % 1000000; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
