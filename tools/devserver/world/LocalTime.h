#pragma once

#include <cstdint>
#include <ctime>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// A time of the world's clocks (milliseconds since 1970) in the machine's local time zone, as
// the client reads the server's times.
inline std::tm localAt(std::int64_t ms) {
    const std::time_t at = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&at, &local);
    return local;
}

// Local days since 1970 at a time, counting calendar days in the local zone.
inline long long localDayAt(std::int64_t ms) {
    std::tm local = localAt(ms);
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<long long>(timegm(&local)) / 86400;
}

// The world's clock in local time, and its local day.
inline std::tm localNow(const GameWorld& world) { return localAt(world.nowMs()); }
inline long long localDay(const GameWorld& world) { return localDayAt(world.nowMs()); }

// The timed activities' clock (GameWorld::activityNowMs) in local time, and its local day.
inline std::tm activityNow(const GameWorld& world) { return localAt(world.activityNowMs()); }
inline long long activityDay(const GameWorld& world) { return localDayAt(world.activityNowMs()); }

}  // namespace devserver::world
