#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/RoleExp.h"
#include "client/ui/displays/family/familyFight/FFFightReportRound.h"
#include "client/ui/displays/family/familyFight/FFFightResult.h"
#include "client/ui/displays/family/familyFight/FFFightReward.h"
#include "engine/codec/Json.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// The animated replay of the guild's stage-challenge war (module 34, action 32).
class FFFightReport : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightReport);
    static constexpr int TYPE_SKILL_ROBBERY = 1;
    static constexpr int TYPE_ARENA_FIGHT = 2;
    static constexpr int TYPE_BATTLE_FIGHT = 3;
    static constexpr int TYPE_QUEST = 4;
    static constexpr int TYPE_DRUSKLAIXI = 5;
    static constexpr int TYPE_KUAFU_ZHANKUANG = 6;

    // The kind of report; picks the replay's music and skip delay.
    FIELD(int, type, 0);
    FIELD(int, star, 0);
    // The rounds in playing order; the replay opens only when received.
    FIELD(ArrayObj<FFFightReportRound>, rounds);
    FIELD(FFFightResult, result);
    FIELD(FFFightReward, reward);
    FIELD(ArrayObj<::client::net::data::huodong::RoleExp>, expGains);
    // Kept exactly as received.
    FIELD(Json, extra, Json::object());

    // A replay exists once rounds was received, also when it is empty.
    bool hasRounds() const { return rounds.received(); }
    // A round by index, or null.
    const FFFightReportRound* round(int index) const { return rounds.at(index); }
};

}  // namespace client::ui::displays::family::familyFight
