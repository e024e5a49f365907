// Feeds resource and server bytes to the display list's decoders: the first byte picks the
// ATF decoder, the atlas XML reader, the bitmap-font XML reader or the text markup parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/display/AtfDecoder.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/TextMarkup.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::span<const std::uint8_t> bytes(data + 1, size - 1);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    static auto texture = engine::display::Texture::solid(0xffffffff, 64, 64);
    switch (data[0] % 4) {
        case 0: {
            // A texture is checked on load and decoded when first drawn: what passes the check
            // must decode, at the size the header gives.
            const auto header = engine::display::AtfDecoder::check(bytes);
            const auto image = engine::display::AtfDecoder::decode(bytes);
            if (header.has_value() != image.has_value()) std::abort();
            if (image && (image->width != header->width || image->height != header->height)) std::abort();
            break;
        }
        case 1:
            engine::display::TextureAtlas::fromXml(texture, text);
            break;
        case 2:
            engine::display::BitmapFont::fromXml(texture, text);
            break;
        default:
            engine::display::TextMarkup::parse(text);
            break;
    }
    return 0;
}
