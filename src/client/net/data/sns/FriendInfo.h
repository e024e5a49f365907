#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::sns {

// One player in a friend list (module 21, actions 5 to 8).
class FriendInfo : public ProtoObj {
public:
    RECORD(FriendInfo);
    static constexpr int NORMAL = 1;
    static constexpr int ARENA = 2;
    static constexpr int OTHER = 3;

    FIELD(int, server_id, 0);
    FIELD(int, player_id, 0);
    FIELD(String, name);
    FIELD(int, level, 0);
    // For enemies: NORMAL, ARENA or OTHER.
    FIELD(int, type, 0);
};

}  // namespace client::net::data::sns
