#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// A player of the guild rock-paper-scissors game.
class BangCaiquanMember : public ProtoObj {
public:
    RECORD(BangCaiquanMember);
    FIELD(int, server_id, 0);
    FIELD(int, player_id, 0);
    FIELD(int, rank, 0);
    FIELD(int, level, 0);
    FIELD(String, name);
    FIELD(int, vip, 0);
};

}  // namespace client::net::data::banghui
