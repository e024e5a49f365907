#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// A member in a guild's detail window.
class BangMemberSimpleInfo : public ProtoObj {
public:
    String name;
    // Post.
    int rank = 0;
    int level = 0;
    int arena_rank = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
