#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

#include <string>

namespace client::net::data::arena {

// One row of an arena list.
class ArenaRecord : public ProtoObj {
public:
    // The player's server; 0 marks an opponent that is no player.
    int serverid = 0;
    int playerid = 0;
    String name;
    int level = 0;
    // Rank; in the cross-server list 0 means unranked.
    double rank = UNSET_NUMBER;
    // True when this player beat the player recently: shown as a strike-back row.
    bool enemy = false;
    int mobid = 0;
    // Face ids of the line-up, in order.
    ArrayObj<Json> faces;
    ArrayObj<Json> attrs;

    bool isPlayer() const { return serverid != 0; }
    // "[n区]" with n the server number modulo 1000, or empty when that is 0.
    std::string serverTag() const;
    // The role whose head shows a face of the line-up: 10000000 + (face mod 1000000); 0 for
    // an index outside the list.
    int headRoleId(int index) const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::arena
