#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// One guild of the ranking or a search.
class Banghui : public ProtoObj {
public:
    int banghui_id = 0;
    // 0 means the leader's line-up cannot be viewed.
    int leader_server_id = 0;
    int leader_player_id = 0;
    int rank = 0;
    int level = 0;
    String name;
    String leader_name;
    int memberCount = 0;
    // 1 while the player has a pending application here.
    int applied = 0;
    String notice;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
