#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureSource.h"

using namespace engine::display;

namespace {

class DisplayRender : public ::testing::Test {
protected:
    void SetUp() override {
        screen = Screen::headless(64, 64);
        ASSERT_TRUE(screen);
    }
    std::uint32_t at(int x, int y) {
        auto px = Screen::readPixels(screen->renderer());
        return px ? Screen::pixelAt(*px, x, y) : 0;
    }
    std::unique_ptr<Screen> screen;
    Stage stage{64, 64};
};

// Within one step of 255 per channel (blending rounds).
::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        int g = int((got >> shift) & 0xff), w = int((want >> shift) & 0xff);
        if (std::abs(g - w) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(DisplayRender, SceneRendersToPngWithExpectedPixels) {
    stage.setColor(0x0000ff);
    Quad& red = stage.addChild(std::make_unique<Quad>(16, 16, 0xff0000));
    red.setPosition(4, 4);
    Image& green = stage.addChild(std::make_unique<Image>(Texture::solid(0xff00ff00, 8, 8)));
    green.setPosition(40, 40);
    green.setScale(2);  // covers 40..56
    Quad& half = stage.addChild(std::make_unique<Quad>(10, 10, 0xffffff));
    half.setPosition(40, 4);
    half.setAlpha(0.5f);
    Sprite& clipped = stage.addChild(std::make_unique<Sprite>());
    clipped.setPosition(4, 40);
    clipped.setClipRect(Rectangle{0, 0, 5, 5});
    clipped.addChild(std::make_unique<Quad>(20, 20, 0xffff00));
    Image& mirrored = stage.addChild(std::make_unique<Image>(Texture::solid(0xffff00ff, 4, 4)));
    mirrored.setPosition(30, 30);
    mirrored.setScaleX(-1);  // drawn at 26..30

    stage.render(screen->renderer());

    EXPECT_TRUE(near(at(10, 10), 0xff0000ff));  // red quad
    EXPECT_TRUE(near(at(2, 2), 0x0000ffff));    // background
    EXPECT_TRUE(near(at(50, 50), 0x00ff00ff));  // scaled image
    EXPECT_TRUE(near(at(57, 57), 0x0000ffff));
    EXPECT_TRUE(near(at(45, 8), 0x8080ffff, 3));  // half white over blue
    EXPECT_TRUE(near(at(6, 42), 0xffff00ff));     // inside the clip
    EXPECT_TRUE(near(at(12, 50), 0x0000ffff));    // cut by the clip
    EXPECT_TRUE(near(at(27, 31), 0xff00ffff));    // mirrored to the left of its x
    EXPECT_TRUE(near(at(31, 31), 0x0000ffff));

    auto path = std::filesystem::temp_directory_path() / "display-scene.png";
    std::string error;
    ASSERT_TRUE(Screen::savePng(screen->renderer(), path.string(), &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(near(Screen::pixelAt(*rgba, 10, 10), 0xff0000ff));
    EXPECT_TRUE(near(Screen::pixelAt(*rgba, 50, 50), 0x00ff00ff));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(DisplayRender, OneDrawCallPerRunOfOneTexture) {
    auto a = Texture::solid(0xffff0000);
    auto b = Texture::solid(0xff00ff00);
    for (int i = 0; i < 10; ++i) stage.addChild(std::make_unique<Image>(a)).setX(float(i));
    // On a row of their own: a piece that opaque ones after it paint over is left out.
    for (int i = 0; i < 10; ++i) stage.addChild(std::make_unique<Image>(b)).setPosition(float(i), 2);
    stage.addChild(std::make_unique<Image>(a)).setY(4);
    stage.render(screen->renderer());
    EXPECT_EQ(stage.lastStats().drawCalls, 3);
}

TEST_F(DisplayRender, FlattenedContainerReplaysUntilChanged) {
    auto tex = Texture::solid(0xffff0000);
    Sprite& group = stage.addChild(std::make_unique<Sprite>());
    for (int i = 0; i < 20; ++i) group.addChild(std::make_unique<Image>(tex)).setPosition(float(i * 2), 0);
    Image& last = static_cast<Image&>(*group.getChildAt(19));
    group.flatten();

    stage.render(screen->renderer());
    EXPECT_EQ(stage.lastStats().objectsVisited, 21);  // recorded once
    group.setPosition(10, 10);                        // moving the container itself keeps the cache
    stage.render(screen->renderer());
    EXPECT_EQ(stage.lastStats().objectsVisited, 1);
    EXPECT_EQ(stage.lastStats().drawCalls, 1);
    EXPECT_EQ(at(11, 11), 0xff0000ffu);

    last.setTexture(Texture::solid(0xff00ff00));  // a change below re-records
    stage.render(screen->renderer());
    EXPECT_EQ(stage.lastStats().objectsVisited, 21);
    EXPECT_TRUE(near(at(10 + 38 + 1, 11), 0x00ff00ff));

    group.unflatten();
    stage.render(screen->renderer());
    EXPECT_EQ(stage.lastStats().objectsVisited, 21);
}

TEST_F(DisplayRender, TexturesAreFreedWithTheirLastUser) {
    std::size_t before = TextureSource::liveCount();
    {
        auto tex = Texture::solid(0xffffffff);
        stage.addChild(std::make_unique<Image>(tex));
        stage.addChild(std::make_unique<Image>(tex));
        EXPECT_EQ(TextureSource::liveCount(), before + 1);
        stage.render(screen->renderer());
    }
    EXPECT_EQ(TextureSource::liveCount(), before + 1);
    stage.removeAllChildren();
    stage.render(screen->renderer());  // the graveyard empties at the end of the frame
    EXPECT_EQ(TextureSource::liveCount(), before);
}
