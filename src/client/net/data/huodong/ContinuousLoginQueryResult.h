#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

#include <vector>

namespace client::net::data::huodong {

// One login-streak activity (module 20, action 11, one per key of the packet).
class ContinuousLoginQueryResult : public ProtoObj {
public:
    RECORD(ContinuousLoginQueryResult);
    // The key of the new-player streak, which always comes first.
    static constexpr const char* NEW_PLAYER = "new";

    // The activity id, taken from the packet key.
    FIELD(String, huoDongId);
    // Consecutive login days.
    FIELD(int, loginDay, 0);
    // Its desc is the activity description.
    FIELD(Json, info);
    // Keyed by day number as text: the claim state of that day.
    FIELD(Json, gainInfo);
    // Keyed by day: the rewards of that day, each keyed by an index.
    FIELD(Json, actions);

    // The activities of a query packet: one per key, the key "new" first, then the others in
    // the packet's order, each with huoDongId set to its key; a null "new" is left out.
    static std::vector<ContinuousLoginQueryResult> listFrom(const Json& data);
    // The claim state of a day; a missing day counts as 0.
    int gainState(int day) const;
    // The days that have rewards, in numeric order.
    std::vector<int> rewardDays() const;
    // The rewards of a day (objects with type, count and id), by their index keys in numeric order.
    std::vector<Json> rewardsOf(int day) const;
};

}  // namespace client::net::data::huodong
