#pragma once

#include <algorithm>
#include <cmath>

namespace engine::audio {

// Volumes are 0 to 1; anything else (negative, above 1, not a number) is clamped to that range.
inline double clampVolume(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }

// SDL_mixer's volume scale, 0 to 128.
inline int mixerVolume(double v) { return static_cast<int>(std::lround(clampVolume(v) * 128.0)); }

}  // namespace engine::audio
