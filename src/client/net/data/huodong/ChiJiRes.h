#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong {

// The stamina meals (module 18, actions 1 and 2).
class ChiJiRes : public ProtoObj {
public:
    RECORD(ChiJiRes);
    static constexpr int NOON = 0;
    static constexpr int EVENING = 1;
    static constexpr int NO_MEAL = -1;
    static constexpr int NOON_START = 12;
    static constexpr int NOON_END = 13;
    static constexpr int EVENING_START = 18;
    static constexpr int EVENING_END = 19;

    // Server time in seconds since 1970; its local hour decides the meal windows.
    FIELD(int, nowTime, 0);
    // Entry 0 the noon meal was taken today, entry 1 the evening meal.
    FIELD(ArrayObj<Json>, eatUp);

    // Whether a meal was taken; a missing entry counts as not taken.
    bool eaten(int meal) const;
    // The meal offered at an hour of the day: each is served from its start hour up to, not
    // including, its end hour (noon 12 to 13, evening 18 to 19), unless already taken.
    int offeredMealAt(int hour) const;
    // The same at nowTime in the device's time zone.
    int offeredMeal() const;
    // The hour of nowTime in the device's time zone.
    int localHour() const;
};

}  // namespace client::net::data::huodong
