/*
 * Cuts a texture into named regions from an XML description, draws trimmed and sliced images, and
 * checks how long cached files stay loaded. Pictures are built in memory from flat colours, so a
 * pixel read back from a headless screen tells which part of the source was drawn there. The cache
 * is one shared instance that works by file path, so its test writes the picture and the XML to a
 * temporary directory and compares live texture counts with the number at its start.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/display/AssetCache.h"
#include "engine/display/Image.h"
#include "engine/display/Scale3Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TextureSource.h"

using namespace engine::display;

namespace {

// The run frames stand out of order to show that names come back sorted, and Run_0003 differs only
// in case. The negative frameX and frameY of button mean a transparent margin of 2 pixels on the
// left and 3 on top. The region called outside starts below the 16-pixel-high picture and passes
// its right edge; the last entry has no name.
const char* ATLAS_XML = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="ui.png">
  <SubTexture name="run_0002" x="8" y="0" width="8" height="8"/>
  <SubTexture name="run_0001" x="0" y="0" width="8" height="8"/>
  <SubTexture name="Run_0003" x="16" y="0" width="8" height="8"/>
  <SubTexture name="button" x="0" y="8" width="4" height="4" frameX="-2" frameY="-3" frameWidth="10" frameHeight="12"/>
  <SubTexture name="outside" x="30" y="30" width="100" height="100"/>
  <SubTexture x="0" y="0" width="1" height="1"/>
</TextureAtlas>)";

// 32 x 16: left half red, right half green; the "button" region is blue.
std::shared_ptr<const Texture> atlasTexture() {
    std::vector<std::uint8_t> px(32 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = &px[std::size_t(y * 32 + x) * 4];
            // This is the rectangle that ATLAS_XML gives for button; the two must change together
            // or the drawing test looks for the wrong colour.
            bool blue = x < 4 && y >= 8 && y < 12;
            p[0] = !blue && x < 16 ? 255 : 0;
            p[1] = !blue && x >= 16 ? 255 : 0;
            p[2] = blue ? 255 : 0;
            p[3] = 255;
        }
    return Texture::fromRgba(32, 16, px);
}

}  // namespace

TEST(DisplayAtlas, RegionsByNameAndPrefixWithTrimFrames) {
    std::string error;
    auto atlas = TextureAtlas::fromXml(atlasTexture(), ATLAS_XML, &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->size(), 5u);  // the nameless region is skipped

    auto button = atlas->getTexture("button");
    ASSERT_TRUE(button);
    EXPECT_FLOAT_EQ(button->width(), 10);  // the original, untrimmed size
    EXPECT_FLOAT_EQ(button->height(), 12);
    // The region keeps the trimmed rectangle inside the atlas, while width and height above report
    // the frame around it.
    EXPECT_EQ(button->region(), (Rectangle{0, 8, 4, 4}));
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);

    EXPECT_EQ(atlas->getNames("run_"), (std::vector<std::string>{"run_0001", "run_0002"}));
    // Prefixes are matched with regard to case, so the lower-case run frames stay out.
    EXPECT_EQ(atlas->getNames("R"), (std::vector<std::string>{"Run_0003"}));
    EXPECT_EQ(atlas->getNames().size(), 5u);
    auto frames = atlas->getTextures("run");
    ASSERT_EQ(frames.size(), 2u);
    // Asking by name and asking by prefix hand out the same shared object, not two equal ones.
    EXPECT_EQ(frames[0], atlas->getTexture("run_0001"));

    // A region reaching outside the texture is cut to it.
    EXPECT_EQ(atlas->getTexture("outside")->region(), (Rectangle{30, 30, 2, 0}).intersection({0, 0, 32, 16}));

    // Well-formed XML with the wrong root must fail just like the cut-off XML below, and the error
    // has to name the expected element.
    EXPECT_FALSE(TextureAtlas::fromXml(atlasTexture(), "<notAnAtlas/>", &error));
    EXPECT_NE(error.find("TextureAtlas"), std::string::npos);
    EXPECT_FALSE(TextureAtlas::fromXml(atlasTexture(), "<TextureAtlas><SubTexture", &error));
}

TEST(DisplayAtlas, TrimmedRegionDrawsAtItsOffset) {
    auto atlas = TextureAtlas::fromXml(atlasTexture(), ATLAS_XML);
    auto screen = Screen::headless(32, 32);
    Stage stage(32, 32);
    Image& img = stage.addChild(std::make_unique<Image>(atlas->getTexture("button")));
    img.setPosition(10, 10);
    EXPECT_FLOAT_EQ(img.width(), 10);
    stage.render(screen->renderer());
    auto px = Screen::readPixels(screen->renderer());
    // The blue pixels cover x 12 to 15 and y 13 to 16. The last check, at 16, 17, is one step past
    // their lower right corner.
    EXPECT_EQ(Screen::pixelAt(*px, 13, 14), 0x0000ffffu);  // (10 + 2, 10 + 3) onwards
    EXPECT_EQ(Screen::pixelAt(*px, 11, 11), 0x000000ffu);  // transparent margin of the frame
    EXPECT_EQ(Screen::pixelAt(*px, 16, 17), 0x000000ffu);
}

TEST(DisplayAtlas, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 8 x 8: a 2-pixel white border around a red centre.
    std::vector<std::uint8_t> px(8 * 8 * 4, 255);
    // Clearing green and blue in the white picture leaves the centre red, so the colour tells
    // border from centre.
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) px[std::size_t(y * 8 + x) * 4 + 1] = px[std::size_t(y * 8 + x) * 4 + 2] = 0;
    auto tex = Texture::fromRgba(8, 8, px);
    auto screen = Screen::headless(64, 64);
    Stage stage(64, 64);
    Scale9Image& nine = stage.addChild(std::make_unique<Scale9Image>(tex, Rectangle{2, 2, 4, 4}));
    // At 40 wide the borders keep 2 pixels each and the centre fills x 2 to 37, so pixel 36 is red
    // and pixel 38 is white.
    nine.setWidth(40);  // resizes, does not scale
    nine.setHeight(20);
    EXPECT_FLOAT_EQ(nine.scaleX(), 1);
    Scale3Image& three =
        stage.addChild(std::make_unique<Scale3Image>(tex, 2, 4, Scale3Image::Direction::HORIZONTAL, 2));
    three.setPosition(0, 30);
    // The ends are 2 texture pixels at scale 2, so 4 each, and the middle takes the other 42.
    // Across, the 8 rows become 16, from y 30 to 45, with the red ones at 34 to 41.
    three.setWidth(50);
    EXPECT_FLOAT_EQ(three.height(), 16);  // texture scale 2 across the direction
    stage.render(screen->renderer());
    auto shot = Screen::readPixels(screen->renderer());
    EXPECT_EQ(Screen::pixelAt(*shot, 1, 1), 0xffffffffu);    // corner
    EXPECT_EQ(Screen::pixelAt(*shot, 20, 10), 0xff0000ffu);  // stretched centre
    EXPECT_EQ(Screen::pixelAt(*shot, 38, 10), 0xffffffffu);  // right border stays 2 wide
    EXPECT_EQ(Screen::pixelAt(*shot, 36, 10), 0xff0000ffu);
    EXPECT_EQ(Screen::pixelAt(*shot, 2, 38), 0xffffffffu);  // left end, 4 wide at scale 2
    EXPECT_EQ(Screen::pixelAt(*shot, 25, 38), 0xff0000ffu);
    EXPECT_EQ(Screen::pixelAt(*shot, 25, 31), 0xffffffffu);  // top rows keep the texture's border
}

TEST(DisplayAtlas, CacheSharesFilesAndFreesThemWithTheLastUser) {
    auto dir = std::filesystem::temp_directory_path() / "display-cache-test";
    std::filesystem::create_directories(dir);
    auto tex = atlasTexture();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint32_t p = tex->source()->pixel(x, y);
            // Rows are found through the pitch, since a surface may pad them. The pixel value has
            // red in its top byte, and RGBA32 wants red first in memory.
            auto* d = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            d[0] = std::uint8_t(p >> 24), d[1] = std::uint8_t(p >> 16), d[2] = std::uint8_t(p >> 8),
            d[3] = std::uint8_t(p);
        }
    IMG_SavePNG(s, (dir / "ui.png").string().c_str());
    SDL_FreeSurface(s);
    // The temporary stream closes at the end of this statement, so the XML is complete on disk
    // before the cache reads it.
    std::ofstream(dir / "ui.xml") << ATLAS_XML;
    // Let go before the starting count is taken, so that its end cannot shift the comparisons
    // below.
    tex.reset();

    AssetCache& cache = AssetCache::instance();
    // Drops textures pinned earlier in the process; otherwise the clear near the end would free
    // them and push the count below the starting number.
    cache.clear();
    std::size_t before = AssetCache::liveTextures();
    {
        auto a = cache.atlas((dir / "ui.png").string(), (dir / "ui.xml").string());
        auto b = cache.atlas((dir / "ui.png").string(), (dir / "ui.xml").string());
        ASSERT_TRUE(a);
        EXPECT_EQ(a, b);
        EXPECT_EQ(AssetCache::liveTextures(), before + 1);
        auto region = a->getTexture("run_0001");
        a.reset();
        b.reset();
        EXPECT_EQ(AssetCache::liveTextures(), before + 1);  // a region still uses the pixels
    }
    // The cache does not keep an unpinned file alive itself: when the region, its last user, goes,
    // the pixels go too.
    EXPECT_EQ(AssetCache::liveTextures(), before);

    auto kept = cache.texture((dir / "ui.png").string(), true);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->keepAlways());
    kept.reset();
    EXPECT_EQ(AssetCache::liveTextures(), before + 1);  // pinned for the run
    // Releasing by path undoes the pin, and with no other user left the texture is freed at once.
    cache.release((dir / "ui.png").string());
    EXPECT_EQ(AssetCache::liveTextures(), before);

    // This texture comes from no file, so there is no path to release it by, and it stays pinned
    // until the cache is cleared.
    auto solid = cache.keepAlways(Texture::solid(0xff000000, 8, 8));
    EXPECT_TRUE(solid->keepAlways());
    solid.reset();
    EXPECT_EQ(AssetCache::liveTextures(), before + 1);
    cache.clear();
    EXPECT_EQ(AssetCache::liveTextures(), before);

    std::string error;
    EXPECT_FALSE(cache.texture((dir / "missing.png").string(), false, &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
    std::filesystem::remove_all(dir);
}
