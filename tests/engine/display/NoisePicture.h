#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Texture.h"

namespace engine::testing {

// A picture whose every pixel differs from its neighbours, so a copy that samples otherwise
// shows.
// Opaque, its pixels' alpha all 255.
inline std::shared_ptr<const display::Texture> noise(int w, int h, std::uint32_t seed, bool opaque = false) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        rgba[i] = opaque && i % 4 == 3 ? 255 : std::uint8_t(seed >> 24);
    }
    return display::Texture::fromRgba(w, h, rgba);
}

}  // namespace engine::testing
