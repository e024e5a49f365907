#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// One guild of the ranking or a search.
class Banghui : public ProtoObj {
public:
    RECORD(Banghui);
    FIELD(int, banghui_id, 0);
    // 0 means the leader's line-up cannot be viewed.
    FIELD(int, leader_server_id, 0);
    FIELD(int, leader_player_id, 0);
    FIELD(int, rank, 0);
    FIELD(int, level, 0);
    FIELD(String, name);
    FIELD(String, leader_name);
    FIELD(int, memberCount, 0);
    // 1 while the player has a pending application here.
    FIELD(int, applied, 0);
    FIELD(String, notice);
};

}  // namespace client::net::data::banghui
