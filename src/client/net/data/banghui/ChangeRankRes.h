#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// A member's post changed (module 34, action 13).
class ChangeRankRes : public ProtoObj {
public:
    int server_id = 0;
    int player_id = 0;
    // The new post.
    int rank = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
