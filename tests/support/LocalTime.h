#pragma once

#include <cstdint>
#include <ctime>

namespace testsupport {

// Milliseconds since 1970 of a date and time on the device's local clock (month 1 to 12), as
// the game world's clock is set and as the client reads a server's times.
inline std::int64_t localMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

// Today, by the local clock, at a local time.
inline std::int64_t localMsToday(int hour, int minute = 0, int second = 0) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return localMs(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, hour, minute, second);
}

}  // namespace testsupport
