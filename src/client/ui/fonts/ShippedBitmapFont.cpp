/*
 * Loads a font's glyph pictures and description from the app folder while the object is
 * constructed, falls back to an empty font when that fails, and finally checks that the font
 * manager is the one constructing it.
 */
#include "client/ui/fonts/ShippedBitmapFont.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/common/Debug.h"
#include "client/ui/fonts/FontManager.h"
#include "client/utils/Constants.h"
#include "engine/display/Texture.h"

namespace client::ui::fonts {

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes, so a missing file reaches the loaders below as
    // empty data.
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

ShippedBitmapFont::ShippedBitmapFont(std::string_view file, std::string_view face, std::string_view className,
                                     std::string_view getter) {
    const auto base = utils::Constants::appDir() / (std::string(FOLDER) + std::string(file));
    const auto description = readFile(base.string() + ".fnt");
    const auto pictures = readFile(base.string() + ".atf");
    std::string error;
    const auto texture = engine::display::Texture::fromAtf(pictures, &error);
    const std::string xml(description.begin(), description.end());
    // Without a texture the description is not parsed, so the trace shows the texture's error;
    // otherwise it shows the one from load.
    if (!texture || !load(texture, xml, &error)) {
        common::Debug::fmTrace("FontManager: " + base.string() + ": " + error);
        const std::string empty = "<font><info face=\"" + std::string(face) + "\"/></font>";
        load(engine::display::Texture::solid(0), empty);
    }
    // Throwing from the constructor leaves the caller with no font object at all.
    if (!FontManager::CreateByFontManager())
        throw std::logic_error("请不要自行创建 " + std::string(className) + ",改为使用 FontManager." +
                               std::string(getter));
}

}  // namespace client::ui::fonts
