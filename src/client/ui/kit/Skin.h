#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Rectangle.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::kit {

// A picture drawn behind something (an input, a row, a panel): one region, stretched to the
// box it fills, as a nine-slice image when it has a grid. No atlas: the building screen's.
struct Skin {
    std::shared_ptr<const engine::display::TextureAtlas> atlas{};
    std::string region{};
    std::optional<engine::display::Rectangle> grid{};

    explicit operator bool() const { return !region.empty(); }
};

inline Skin nine(std::shared_ptr<const engine::display::TextureAtlas> atlas, std::string region,
                 const engine::display::Rectangle& grid) {
    return {std::move(atlas), std::move(region), grid};
}
inline Skin picture(std::string region, std::shared_ptr<const engine::display::TextureAtlas> atlas = nullptr) {
    return {std::move(atlas), std::move(region), std::nullopt};
}

}  // namespace client::ui::kit
