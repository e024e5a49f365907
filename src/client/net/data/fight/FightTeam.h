#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/fight/FightMember.h"

#include <cstddef>
#include <string>

namespace client::net::data::fight {

// One side's line-up at the start of a round.
class FightTeam : public ProtoObj {
public:
    RECORD(FightTeam);
    static constexpr std::size_t SHOWN_NAME_LENGTH = 16;

    FIELD(int, teamid, 0);
    // Server of the player who owns the side; 0 for a side that is no player's.
    FIELD(int, serverId, 0);
    // The owner; 0 for a side that is no player's.
    FIELD(int, playerId, 0);
    // The side's morale.
    FIELD(int, qishi, 0);
    // The side's display name; empty hides its morale plate.
    FIELD(String, name, std::string(""));
    // The fighters in position order.
    FIELD(ArrayObj<FightMember>, members);

    // The fighter at a position, or null when the position is outside the side.
    const FightMember* member(int pos) const { return members.at(pos); }
    // The name as shown: at most its first 16 characters.
    std::string shownName() const;
    // A line-up can be viewed only for a side that belongs to a player.
    bool isPlayerTeam() const { return serverId != 0 && playerId != 0; }
};

}  // namespace client::net::data::fight
