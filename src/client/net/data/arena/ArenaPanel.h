#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/arena/ArenaRecord.h"
#include "engine/codec/Json.h"

namespace client::net::data::arena {

// The arena list (module 13, action 1) or the cross-server list (action 21).
class ArenaPanel : public ProtoObj {
public:
    RECORD(ArenaPanel);
    // The rank an unranked player counts as in the cross-server challenge rule.
    static constexpr int UNRANKED = 101;

    // The player's rank; in the cross-server list 0 means unranked.
    FIELD(int, rank, 0);
    FIELD(int, score, 0);
    // Challenges left today.
    FIELD(int, challenge, 0);
    FIELD(int, level, 0);
    // Cross-server list: 0 means the cross-server arena is closed (no action buttons).
    FIELD(int, open, 0);
    FIELD(ArrayObj<Json>, attrs);
    // The leading players, shown first.
    FIELD(ArrayObj<ArenaRecord>, showPlayers);
    // Players who beat the player.
    FIELD(ArrayObj<ArenaRecord>, enemyPlayers);
    // Players the player may challenge.
    FIELD(ArrayObj<ArenaRecord>, challengePlayers);
    // Lower-ranked players, shown after the player's own row.
    FIELD(ArrayObj<ArenaRecord>, weakPlayers);

    // The cross-server rule: a row of rank r can be challenged when own - 5 <= r < own, with
    // an unranked player (rank 0) counting as 101 on either side.
    bool isChallengeable(const ArenaRecord& row) const;
};

}  // namespace client::net::data::arena
