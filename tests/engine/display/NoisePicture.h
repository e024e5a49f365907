#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Texture.h"

namespace engine::testing {

// A picture whose every pixel differs from its neighbours, so a copy that samples otherwise
// shows.
inline std::shared_ptr<const display::Texture> noise(int w, int h, std::uint32_t seed) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
    for (auto& b : rgba) {
        seed = seed * 1664525u + 1013904223u;
        b = std::uint8_t(seed >> 24);
    }
    return display::Texture::fromRgba(w, h, rgba);
}

}  // namespace engine::testing
