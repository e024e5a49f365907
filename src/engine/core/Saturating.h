#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::core {

// Integer arithmetic on numbers that come from outside (a server's damage, hp or prize): the
// result holds at the ends of int instead of overflowing, so a hostile number shows as the
// largest or smallest value rather than wrapping or being undefined.

constexpr int clampToInt(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

// The whole part of a real, held at the ends of int; 0 for a value that is no number.
inline int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

constexpr int saturatingAdd(int a, int b) { return clampToInt(std::int64_t{a} + b); }
constexpr int saturatingSub(int a, int b) { return clampToInt(std::int64_t{a} - b); }
constexpr int saturatingMul(int a, int b) { return clampToInt(std::int64_t{a} * b); }

}  // namespace engine::core
