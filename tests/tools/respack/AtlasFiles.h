#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace respacktest {

// The atlas the pack writer wrote at a base path (its ".atf" and ".xml"), or null.
inline std::shared_ptr<const engine::display::TextureAtlas> readAtlas(const std::filesystem::path& base) {
    std::ifstream atf(base.string() + ".atf", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(atf), {}};
    std::ifstream xml(base.string() + ".xml");
    const std::string text{std::istreambuf_iterator<char>(xml), {}};
    auto texture = engine::display::Texture::fromAtf(bytes);
    return texture ? engine::display::TextureAtlas::fromXml(texture, text) : nullptr;
}

}  // namespace respacktest
