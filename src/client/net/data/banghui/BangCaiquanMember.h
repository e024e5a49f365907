#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// A player of the guild rock-paper-scissors game.
class BangCaiquanMember : public ProtoObj {
public:
    int server_id = 0;
    int player_id = 0;
    int rank = 0;
    int level = 0;
    String name;
    int vip = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
