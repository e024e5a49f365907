#pragma once

#include <cstdint>

namespace devserver::world {

// The n-th number of a player's sequence of a seed: the same seed, player and n always give the
// same number, so tests know what the world draws.
inline std::uint64_t seededDraw(std::uint64_t seed, int playerId, std::uint64_t n) {
    std::uint64_t x = seed ^ (static_cast<std::uint64_t>(playerId) << 20) ^ (n * 0x9E3779B97F4A7C15ULL);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    return x;
}

}  // namespace devserver::world
