// The members of the embedded atlas "MAIN". Its texture is placeholder art made of
// DXT1 blocks computed at compile time: a sea-blue gradient with gentle wave lines,
// wrapped in the ATF container on first use.
#include "client/common/Assets.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/display/AtfWriter.h"

namespace client::common {

namespace {

constexpr int LOG2_WIDTH = 6;
constexpr int LOG2_HEIGHT = 7;
constexpr int WIDTH = 1 << LOG2_WIDTH;
constexpr int HEIGHT = 1 << LOG2_HEIGHT;
constexpr int BLOCKS_X = WIDTH / 4;
constexpr int BLOCKS_Y = HEIGHT / 4;

constexpr std::uint16_t rgb565(int r, int g, int b) {
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Deep navy at the top to teal at the bottom.
constexpr std::uint16_t baseColour(int y) {
    return rgb565(12 + 14 * y / HEIGHT, 32 + 70 * y / HEIGHT, 64 + 60 * y / HEIGHT);
}

constexpr std::uint16_t waveColour(int y) {
    return rgb565(60 + 30 * y / HEIGHT, 110 + 60 * y / HEIGHT, 150 + 50 * y / HEIGHT);
}

// A wave line where (y + a triangle wave of x) falls on every 16th row.
constexpr bool onWave(int x, int y) {
    int t = x % 16 < 8 ? x % 16 : 16 - x % 16;
    return (y + t / 2) % 16 == 0;
}

constexpr std::array<std::uint8_t, BLOCKS_X * BLOCKS_Y * 8> makeBlocks() {
    std::array<std::uint8_t, BLOCKS_X * BLOCKS_Y * 8> out{};
    std::size_t at = 0;
    for (int by = 0; by < BLOCKS_Y; ++by) {
        for (int bx = 0; bx < BLOCKS_X; ++bx) {
            // Colour 0 is the wave (the larger value, so the block is in four-colour mode),
            // colour 1 the water.
            std::uint16_t c0 = waveColour(by * 4);
            std::uint16_t c1 = baseColour(by * 4);
            out[at++] = static_cast<std::uint8_t>(c0 & 0xFF);
            out[at++] = static_cast<std::uint8_t>(c0 >> 8);
            out[at++] = static_cast<std::uint8_t>(c1 & 0xFF);
            out[at++] = static_cast<std::uint8_t>(c1 >> 8);
            for (int row = 0; row < 4; ++row) {
                std::uint8_t bits = 0;
                for (int col = 0; col < 4; ++col) {
                    int index = onWave(bx * 4 + col, by * 4 + row) ? 0 : 1;
                    bits = static_cast<std::uint8_t>(bits | (index << (2 * col)));
                }
                out[at++] = bits;
            }
        }
    }
    return out;
}

constexpr auto MAIN_BLOCKS = makeBlocks();

}  // namespace

std::string_view Assets::AtlasXmlFMUI_MAIN() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="PNGFMUI_MAIN">
  <SubTexture name="fm_ui_main_bg" x="0" y="0" width="64" height="96"/>
</TextureAtlas>
)";
}

std::string_view Assets::PNGFMUI_MAIN() {
    static const std::vector<std::uint8_t> atf = engine::display::AtfWriter::write(
        {.alpha = false, .log2Width = LOG2_WIDTH, .log2Height = LOG2_HEIGHT, .dxt = MAIN_BLOCKS, .etc1 = {}});
    return {reinterpret_cast<const char*>(atf.data()), atf.size()};
}

}  // namespace client::common
