#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/fight/FightReportRound.h"
#include "client/net/data/fight/FightResult.h"
#include "client/net/data/fight/FightReward.h"
#include "client/net/data/huodong/RoleExp.h"
#include "client/net/data/item/SimpleItemData.h"
#include "engine/codec/Json.h"

#include <vector>

namespace client::net::data::fight {

// A whole fight as the server computed it (module 11, action 0; module 13, action 23); the
// client only plays it back.
class FightReport : public ProtoObj {
public:
    RECORD(FightReport);
    static constexpr int TYPE_SKILL_ROBBERY = 1;
    static constexpr int TYPE_ARENA_FIGHT = 2;
    static constexpr int TYPE_BATTLE_FIGHT = 3;
    static constexpr int TYPE_QUEST = 4;
    static constexpr int TYPE_DRUSKLAIXI = 5;
    static constexpr int TYPE_KUAFU_ZHANKUANG = 6;
    static constexpr int TYPE_FBSUB = 92;

    // The feature the fight belongs to, one of the TYPE_ constants.
    FIELD(int, type, 0);
    // For a blood-battle fight: the star value of the opponent chosen.
    FIELD(int, star, 0);
    // The rounds fought, in order.
    FIELD(ArrayObj<FightReportRound>, rounds);
    FIELD(FightResult, result);
    FIELD(FightReward, reward);
    FIELD(ArrayObj<huodong::RoleExp>, expGains);
    // Feature data: chapter (type 4) and items (types 1 and 2).
    FIELD(Json, extra, Json::object());

    // A round by index, or null when the report has no such round.
    const FightReportRound* round(int index) const { return rounds.at(index); }
    // How many rounds playback plays: the result's round count, never more than were sent.
    int playedRoundCount() const;
    // The side that gets the first-move mark: the higher morale in round 0, team1 on a tie.
    int firstMoveTeam() const;
    // Whether the opponent's line-up can be asked for (its side belongs to a player).
    bool canViewOpponent() const;
    // The anchors a won blood-battle fight earns: (4 - rounds fought) x star.
    int anchorsEarned() const { return (4 - result.round) * star; }
    // The story chapter of a mission fight (extra's chapter), or 0.
    int extraChapter() const;
    // The other cards of the card pick (extra's items, an array or an object of entries with
    // itemid and quantity); entries that are no object are skipped.
    std::vector<item::SimpleItemData> extraItems() const;
};

}  // namespace client::net::data::fight
