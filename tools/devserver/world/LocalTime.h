#pragma once

#include <ctime>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The world's clock in the machine's local time zone, as the client reads the server's times.
inline std::tm localNow(const GameWorld& world) {
    const std::time_t at = static_cast<std::time_t>(world.nowMs() / 1000);
    std::tm local{};
    localtime_r(&at, &local);
    return local;
}

// Local days since 1970, counting calendar days in the local zone.
inline long long localDay(const GameWorld& world) {
    std::tm local = localNow(world);
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<long long>(timegm(&local)) / 86400;
}

}  // namespace devserver::world
