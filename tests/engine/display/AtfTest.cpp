#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <thread>

#include "Etc1TestEncoder.h"
#include "engine/display/AtfDecoder.h"
#include "engine/display/AtfWriter.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureSource.h"

using namespace engine::display;

namespace {

constexpr int SIZE = 32;

// A picture with gradients, flat areas and (optionally) an alpha ramp, as art would have.
std::vector<std::uint8_t> sourcePixels(bool alpha) {
    std::vector<std::uint8_t> px(SIZE * SIZE * 4);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            std::uint8_t* p = &px[std::size_t(y * SIZE + x) * 4];
            bool flat = x < 16 && y < 16;
            p[0] = flat ? 200 : std::uint8_t(x * 8);
            p[1] = flat ? 40 : std::uint8_t(y * 8);
            p[2] = flat ? 90 : std::uint8_t(255 - x * 4);
            p[3] = alpha ? std::uint8_t((x / 4) * 36) : 255;
        }
    return px;
}

// Writes the picture as a PNG and loads it back through the texture loader.
std::shared_ptr<const Texture> pngOf(const std::vector<std::uint8_t>& px) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.data()), SIZE, SIZE, 32, SIZE * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    auto path = std::filesystem::temp_directory_path() / "atf-source.png";
    EXPECT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
    SDL_FreeSurface(s);
    auto t = Texture::fromFile(path.string());
    std::filesystem::remove(path);
    return t;
}

std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& px, int blockBytes,
                                   const std::function<void(const std::uint8_t*, std::uint8_t*)>& encode) {
    std::vector<std::uint8_t> out;
    std::uint8_t block[64], packed[16];
    for (int by = 0; by < SIZE / 4; ++by)
        for (int bx = 0; bx < SIZE / 4; ++bx) {
            for (int y = 0; y < 4; ++y)
                std::copy_n(&px[std::size_t((by * 4 + y) * SIZE + bx * 4) * 4], 16, block + y * 16);
            encode(block, packed);
            out.insert(out.end(), packed, packed + blockBytes);
        }
    return out;
}

// The alpha of a picture as an opaque grey picture, for the ETC1 alpha image.
std::vector<std::uint8_t> alphaAsGrey(const std::vector<std::uint8_t>& px) {
    std::vector<std::uint8_t> g(px.size());
    for (std::size_t i = 0; i < px.size(); i += 4) g[i] = g[i + 1] = g[i + 2] = px[i + 3], g[i + 3] = 255;
    return g;
}

struct Diff {
    int maxError = 0;
    double meanError = 0;
};

Diff compare(const Texture& decoded, const Texture& png, bool withAlpha) {
    Diff d;
    long total = 0, n = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            std::uint32_t a = decoded.source()->pixel(x, y), b = png.source()->pixel(x, y);
            for (int shift = withAlpha ? 0 : 8; shift < 32; shift += 8) {
                int e = std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
                d.maxError = std::max(d.maxError, e);
                total += e;
                ++n;
            }
        }
    d.meanError = double(total) / double(n);
    return d;
}

}  // namespace

TEST(DisplayAtf, EachFormatDecodesToThePixelsOfItsPng) {
    auto dxt1 = [](const std::uint8_t* b, std::uint8_t* o) { stb_compress_dxt_block(o, b, 0, STB_DXT_HIGHQUAL); };
    auto dxt5 = [](const std::uint8_t* b, std::uint8_t* o) { stb_compress_dxt_block(o, b, 1, STB_DXT_HIGHQUAL); };
    auto etc1 = [](const std::uint8_t* b, std::uint8_t* o) { etc1test::encodeBlock(b, o); };
    struct Case {
        const char* format;
        bool alpha;
        int maxError;
        double meanError;
    };
    // Tolerances of the formats on this picture, whose blocks hold two independent gradients:
    // DXT puts a block's colours on one line between 5-6-5 endpoints, ETC1 uses 4-bit bases
    // with modifier steps. A decoding fault (bit order, channel swap) is far beyond these.
    for (const Case& c : {Case{"DXT1", false, 24, 4.0}, Case{"DXT5", true, 24, 4.0}, Case{"ETC1", false, 28, 6.0},
                          Case{"ETC1 alpha", true, 28, 6.0}}) {
        auto px = sourcePixels(c.alpha);
        auto png = pngOf(px);
        ASSERT_TRUE(png);
        std::vector<std::uint8_t> dxt, etc;
        std::string name = c.format;
        if (name == "DXT1") dxt = compress(px, 8, dxt1);
        if (name == "DXT5") dxt = compress(px, 16, dxt5);
        if (name.starts_with("ETC1")) etc = compress(px, 8, etc1);
        if (name == "ETC1 alpha") {
            auto a = compress(alphaAsGrey(px), 8, etc1);
            etc.insert(etc.end(), a.begin(), a.end());
        }
        auto bytes = AtfWriter::write({c.alpha, 5, 5, dxt, etc});
        std::string error;
        auto tex = Texture::fromAtf(bytes, &error);
        ASSERT_TRUE(tex) << c.format << ": " << error;
        EXPECT_EQ(tex->width(), SIZE);
        Diff d = compare(*tex, *png, c.alpha);
        EXPECT_LE(d.maxError, c.maxError) << c.format;
        EXPECT_LE(d.meanError, c.meanError) << c.format;
        // The flat corner is exact up to the format's colour depth.
        std::uint32_t flat = tex->source()->pixel(5, 5);
        EXPECT_NEAR(int(flat >> 24), 200, 8) << c.format;
        EXPECT_NEAR(int((flat >> 16) & 0xff), 40, 8) << c.format;
    }
}

TEST(DisplayAtf, Dxt1PunchThroughIsTransparent) {
    // c0 <= c1 selects three colours plus transparent black; index 3 everywhere.
    const std::uint8_t block[8] = {0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    auto img = AtfDecoder::decode(AtfWriter::write({false, 2, 2, block, {}}));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->rgba[3], 0);
    // The same endpoints in DXT5 always mean four opaque colours (alpha comes from its own block).
    std::uint8_t dxt5[16] = {255, 255, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    auto img5 = AtfDecoder::decode(AtfWriter::write({true, 2, 2, dxt5, {}}));
    ASSERT_TRUE(img5);
    EXPECT_EQ(img5->rgba[3], 255);
    EXPECT_GT(img5->rgba[0], 150);
}

TEST(DisplayAtf, BadInputIsAClearError) {
    std::vector<std::uint8_t> blocks(8 * 64, 0);
    auto good = AtfWriter::write({false, 5, 5, blocks, {}});
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"signature", [](auto& b) { b[0] = 'X'; }, "not an ATF file"},
        {"truncated", [](auto& b) { b.resize(40); }, "past the end"},
        {"short blocks", [](auto& b) { b[18] = 1; }, "DXT1 data is too short"},
        {"jpeg-xr", [](auto& b) { b[12] = 1; }, "RGBA8888"},
        {"compressed", [](auto& b) { b[12] = 2; }, "JPEG-XR"},
        {"huge", [](auto& b) { b[13] = 30; }, "larger than 4096"},
        {"cube map", [](auto& b) { b[12] |= 0x80; }, "cube maps"},
        {"pvrtc only",
         [](auto& b) {
             b.assign({'A', 'T', 'F', 0, 0, 0, 0xff, 3, 0, 0, 0, 20, 3, 2, 2, 1,
                       0,   0,   0,   0, 0, 0, 0,    0, 0, 0, 0, 0,  0, 0, 0, 0});
         },
         "no DXT or ETC1"},
    };
    for (const auto& c : cases) {
        auto bytes = good;
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(Texture::fromAtf(bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_TRUE(Texture::fromAtf(good, &error)) << error;
}

// A loaded texture is decoded when first drawn (or read), from a copy of the file's bytes, so
// the caller may let its bytes go at once; a file that would fail to decode fails at load.
TEST(DisplayAtf, ATextureIsDecodedWhenFirstDrawn) {
    std::vector<std::uint8_t> dxt5(16 * 4, 0xff);
    auto bytes = std::make_unique<std::vector<std::uint8_t>>(AtfWriter::write({true, 3, 3, dxt5, {}}));
    auto drawn = Texture::fromAtf(*bytes);
    auto read = Texture::fromAtf(*bytes);
    bytes.reset();
    ASSERT_TRUE(drawn && read);
    EXPECT_FALSE(drawn->source()->decoded());
    EXPECT_EQ(drawn->width(), 8);
    EXPECT_TRUE(drawn->source()->valid());

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    EXPECT_NE(drawn->source()->sdlTexture(*renderer), nullptr);
    EXPECT_TRUE(drawn->source()->decoded());
    EXPECT_EQ(read->source()->pixel(1, 1), drawn->source()->pixel(1, 1));
    EXPECT_TRUE(read->source()->decoded());
    engine::display::TextureSource::forgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);

    // An alpha image cut short is refused at load, not when drawn.
    std::vector<std::uint8_t> etc(8 * 4 + 8, 0);
    std::string error;
    EXPECT_FALSE(Texture::fromAtf(AtfWriter::write({true, 3, 3, {}, etc}), &error));
    EXPECT_NE(error.find("ETC1 alpha data is too short"), std::string::npos) << error;
}

// Pixels made ahead on a thread of their own are those made on first use; a source let go
// while they are being made waits for them and frees them.
TEST(DisplayAtf, PixelsMadeAheadAreThoseMadeOnFirstUse) {
    std::vector<std::uint8_t> dxt5(16 * 4);
    for (std::size_t i = 0; i < dxt5.size(); ++i) dxt5[i] = std::uint8_t(i * 37 + 11);
    const std::vector<std::uint8_t> bytes = AtfWriter::write({true, 3, 3, dxt5, {}});
    auto ahead = Texture::fromAtf(bytes);
    auto onUse = Texture::fromAtf(bytes);
    ASSERT_TRUE(ahead && onUse);
    ahead->source()->decodeAhead();
    EXPECT_TRUE(ahead->source()->valid());
    EXPECT_FALSE(ahead->source()->decoded());
    while (!ahead->source()->ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(ahead->source()->pixel(x, y), onUse->source()->pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(ahead->source()->decoded());
    // Made already: nothing to make ahead.
    onUse->source()->decodeAhead();
    EXPECT_TRUE(onUse->source()->ready());

    const std::size_t live = TextureSource::liveCount();
    auto dropped = Texture::fromAtf(bytes);
    dropped->source()->decodeAhead();
    dropped.reset();
    EXPECT_EQ(TextureSource::liveCount(), live);
}
