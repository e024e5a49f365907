#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::sns {

// One player in a friend list (module 21, actions 5 to 8).
class FriendInfo : public ProtoObj {
public:
    static constexpr int NORMAL = 1;
    static constexpr int ARENA = 2;
    static constexpr int OTHER = 3;

    int server_id = 0;
    int player_id = 0;
    String name;
    int level = 0;
    // For enemies: NORMAL, ARENA or OTHER.
    int type = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::sns
