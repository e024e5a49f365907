#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// A member's post changed (module 34, action 13).
class ChangeRankRes : public ProtoObj {
public:
    RECORD(ChangeRankRes);
    FIELD(int, server_id, 0);
    FIELD(int, player_id, 0);
    // The new post.
    FIELD(int, rank, 0);
};

}  // namespace client::net::data::banghui
