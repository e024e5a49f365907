/*
 * Finds the meal on offer: offeredMeal() takes the local hour of nowTime, picks the window it
 * falls in and drops a meal already taken.
 */
#include "client/net/data/huodong/ChiJiRes.h"

#include "client/net/data/EcmaConvert.h"
#include <ctime>

namespace client::net::data::huodong {

bool ChiJiRes::eaten(int meal) const {
    const Json* taken = eatUp.at(meal);
    return taken != nullptr && EcmaConvert::toBoolean(*taken);
}

int ChiJiRes::offeredMealAt(int hour) const {
    int meal = NO_MEAL;
    if (hour >= NOON_START && hour < NOON_END) meal = NOON;
    if (hour >= EVENING_START && hour < EVENING_END) meal = EVENING;
    // Hour 12 gives NOON unless eaten; hour 13 gives NO_MEAL.
    return meal != NO_MEAL && !eaten(meal) ? meal : NO_MEAL;
}

int ChiJiRes::localHour() const {
    const std::time_t at = nowTime;
    std::tm local{};
    // localtime_r fills the caller's struct, so no static buffer is shared.
    localtime_r(&at, &local);
    return local.tm_hour;
}

int ChiJiRes::offeredMeal() const { return offeredMealAt(localHour()); }

}  // namespace client::net::data::huodong
