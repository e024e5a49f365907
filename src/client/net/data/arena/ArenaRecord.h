#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

#include <string>

namespace client::net::data::arena {

// One row of an arena list.
class ArenaRecord : public ProtoObj {
public:
    RECORD(ArenaRecord);
    // The player's server; 0 marks an opponent that is no player.
    FIELD(int, serverid, 0);
    FIELD(int, playerid, 0);
    FIELD(String, name);
    FIELD(int, level, 0);
    // Rank; in the cross-server list 0 means unranked.
    FIELD(int, rank, 0);
    // True when this player beat the player recently: shown as a strike-back row.
    FIELD(bool, enemy, false);
    FIELD(int, mobid, 0);
    // Face ids of the line-up, in order.
    FIELD(ArrayObj<Json>, faces);
    FIELD(ArrayObj<Json>, attrs);

    bool isPlayer() const { return serverid != 0; }
    // "[n区]" with n the server number modulo 1000, or empty when that is 0.
    std::string serverTag() const;
    // The role whose head shows a face of the line-up: 10000000 + (face mod 1000000); 0 for
    // an index outside the list.
    int headRoleId(int index) const;
};

}  // namespace client::net::data::arena
