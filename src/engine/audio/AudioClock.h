#pragma once

#include <cstdint>
#include <functional>

namespace engine::audio {

// Where audio reads the time, in milliseconds: the application clock in the game, a manual
// clock in tests. Positions of silent playback and end notices are derived from it.
using AudioClock = std::function<std::int64_t()>;

}  // namespace engine::audio
