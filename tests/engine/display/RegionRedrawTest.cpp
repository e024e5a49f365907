#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/NoisePicture.h"
#include "engine/display/Quad.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/testing/RedrawCheck.h"

using namespace engine::display;

namespace {

constexpr int W = 96, H = 96;

using engine::testing::noise;

// A stage drawn by its changed regions on a headless screen of its size.
struct Canvas {
    Canvas(int width, int height) : screen(Screen::headless(width, height)), stage(width, height) {
        stage.setRedraw(Stage::Redraw::CHANGED_REGIONS);
    }
    std::unique_ptr<Screen> screen;
    Stage stage;
};

// A small scene with what the renderer draws in different ways: an opaque background at whole
// pixels, a picture scaled, one turned, a half-transparent quad, a clipped group and a
// flattened one.
struct Scene {
    Stage stage{W, H};
    Image* background = nullptr;
    Image* scaled = nullptr;
    Image* turned = nullptr;
    Quad* veil = nullptr;
    Sprite* clipped = nullptr;
    Sprite* flat = nullptr;
    Quad* mover = nullptr;

    Scene() {
        stage.setRedraw(Stage::Redraw::CHANGED_REGIONS);
        stage.setColor(0x102030);
        background = &stage.addChild(std::make_unique<Image>(noise(W, H, 1)));
        scaled = &stage.addChild(std::make_unique<Image>(noise(17, 13, 2)));
        scaled->setPosition(10.5f, 20.25f);
        scaled->setScale(1.7f);
        turned = &stage.addChild(std::make_unique<Image>(noise(20, 20, 3)));
        turned->setPosition(60, 10);
        turned->setRotation(0.3f);
        veil = &stage.addChild(std::make_unique<Quad>(30, 20, 0xffffff));
        veil->setPosition(40, 50);
        veil->setAlpha(0.4f);
        clipped = &stage.addChild(std::make_unique<Sprite>());
        clipped->setPosition(5, 60);
        clipped->setClipRect(Rectangle{0, 0, 25, 15});
        clipped->addChild(std::make_unique<Image>(noise(40, 40, 4))).setScale(0.8f);
        flat = &stage.addChild(std::make_unique<Sprite>());
        flat->setPosition(70, 70);
        for (int i = 0; i < 4; ++i) flat->addChild(std::make_unique<Image>(noise(6, 6, 5 + i))).setX(float(i) * 5);
        flat->flatten();
        mover = &stage.addChild(std::make_unique<Quad>(8, 8, 0xff8800));
        mover->setPosition(2, 2);
    }
};

class RegionRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        screen = Screen::headless(W, H);
        ASSERT_TRUE(screen);
        // The first frame is drawn whole straight to the target, the next whole into the kept
        // picture; from then on only what changes is drawn.
        scene.stage.render(screen->renderer());
        scene.stage.render(screen->renderer());
    }
    std::unique_ptr<Screen> screen;
    Scene scene;
};

}  // namespace

TEST_F(RegionRedraw, EveryChangeDrawsThePictureOfAFullRedraw) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
    };
    const std::vector<Case> cases = {
        {"a quad moves across a scaled picture", [](Scene& s) { s.mover->setPosition(14, 24); }},
        {"a quad moves by a fraction", [](Scene& s) { s.mover->setPosition(14.4f, 24.7f); }},
        {"a scaled picture moves", [](Scene& s) { s.scaled->setX(12.75f); }},
        {"a turned picture turns", [](Scene& s) { s.turned->setRotation(0.35f); }},
        {"a quad fades", [](Scene& s) { s.veil->setAlpha(0.7f); }},
        {"two pieces swap order", [](Scene& s) { s.stage.swapChildren(*s.veil, *s.turned); }},
        {"a piece goes", [](Scene& s) { s.turned->removeFromParent(true); }},
        {"a piece comes", [](Scene& s) { s.stage.addChild(std::make_unique<Quad>(5, 50, 0x00ff00)).setX(33); }},
        {"a clip narrows",
         [](Scene& s) {
             s.clipped->setClipRect(Rectangle{3, 2, 18, 9});
         }},
        {"a flattened group moves", [](Scene& s) { s.flat->setPosition(68, 71); }},
        {"a hidden piece", [](Scene& s) { s.scaled->setVisible(false); }},
        {"the background colour", [](Scene& s) { s.stage.setColor(0x405060); }},
        {"several pieces at once",
         [](Scene& s) {
             s.mover->setPosition(80, 2);
             s.flat->setY(40);
             s.veil->setScale(0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(scene);
        const auto result = engine::testing::compareRedraws(scene.stage, screen->renderer());
        EXPECT_TRUE(result.identical()) << result.describe();
    }
}

TEST_F(RegionRedraw, OnlyWhatChangedIsFilled) {
    // Nothing changed: the kept picture is copied and nothing drawn.
    scene.stage.render(screen->renderer());
    EXPECT_EQ(scene.stage.lastStats().regions, 0);
    EXPECT_FALSE(scene.stage.lastStats().fullRedraw);
    EXPECT_EQ(scene.stage.lastStats().drawCalls, 0);
    EXPECT_DOUBLE_EQ(scene.stage.lastStats().pixelsFilled, double(W) * H);

    // A small quad moving fills its old and new places, not the picture.
    scene.mover->setPosition(30, 4);
    scene.stage.render(screen->renderer());
    const RenderStats& moved = scene.stage.lastStats();
    EXPECT_FALSE(moved.fullRedraw);
    EXPECT_GE(moved.regions, 1);
    EXPECT_LT(moved.pixelsFilled, 1.25 * W * H);

    // A change over most of the picture draws it whole.
    const std::uint64_t before = scene.stage.fullRedraws();
    scene.background->setX(1);
    scene.stage.render(screen->renderer());
    EXPECT_TRUE(scene.stage.lastStats().fullRedraw);
    EXPECT_EQ(scene.stage.fullRedraws(), before + 1);
}

TEST_F(RegionRedraw, ATargetOfAnotherSizeIsDrawnWholeEachFrame) {
    auto larger = Screen::headless(W * 2, H * 2);
    ASSERT_TRUE(larger);
    const std::uint64_t before = scene.stage.fullRedraws();
    for (int i = 0; i < 3; ++i) {
        scene.mover->setX(float(i));
        scene.stage.render(larger->renderer());
        EXPECT_TRUE(scene.stage.lastStats().fullRedraw);
    }
    EXPECT_EQ(scene.stage.fullRedraws(), before + 3);
    // Back on its own target the kept picture still stands for the frame it remembers.
    scene.mover->setX(40);
    const auto result = engine::testing::compareRedraws(scene.stage, screen->renderer());
    EXPECT_TRUE(result.identical()) << result.describe();
}

// A window that shows the stage at half its size (its logical size the stage's): what changed
// is drawn into the kept picture by its regions, and the picture is copied scaled; the window
// then shows what a frame drawn whole into the kept picture shows.
TEST_F(RegionRedraw, AWindowShowingTheStageScaledCopiesTheKeptPictureDrawnByRegions) {
    auto half = Screen::headless(W / 2, H / 2);
    ASSERT_TRUE(half);
    ASSERT_EQ(SDL_RenderSetLogicalSize(&half->renderer(), W, H), 0);
    // The first frame is drawn whole straight to the window, the next whole into the kept
    // picture; from then on only what changes is drawn.
    scene.stage.render(half->renderer());
    scene.stage.render(half->renderer());
    EXPECT_TRUE(scene.stage.lastStats().fullRedraw);
    scene.mover->setPosition(30, 4);
    scene.stage.render(half->renderer());
    const RenderStats moved = scene.stage.lastStats();
    EXPECT_FALSE(moved.fullRedraw);
    EXPECT_GE(moved.regions, 1);
    // The regions and the copy of a quarter of the stage's pixels.
    EXPECT_LT(moved.pixelsFilled, 0.5 * W * H);
    const auto byRegions = Screen::readPixels(half->renderer());
    scene.stage.redrawAll();
    scene.stage.render(half->renderer());
    scene.stage.render(half->renderer());
    EXPECT_TRUE(scene.stage.lastStats().fullRedraw);
    const auto whole = Screen::readPixels(half->renderer());
    ASSERT_TRUE(byRegions && whole);
    ASSERT_EQ(byRegions->h, whole->h);
    int differing = 0;
    for (int y = 0; y < whole->h; ++y)
        differing +=
            std::memcmp(static_cast<const char*>(byRegions->pixels) + y * byRegions->pitch,
                        static_cast<const char*>(whole->pixels) + y * whole->pitch, std::size_t(whole->w) * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows differ";
}

// A window that shows the stage scaled and keeps its pixels gets from each frame only the
// changed regions of the kept picture, copied scaled, where such a copy gives the pixels of a
// whole copy (whole periods of the stage landing on a power of two of window pixels), and the
// whole picture elsewhere; either way it shows what a whole copy shows, and what changed on it
// lies within the regions the frame names.
TEST(RegionRedrawOnAScaledWindow, OnlyTheChangedRegionsAreCopiedWhereTheirCopyIsThatOfTheWhole) {
    constexpr int SIDE = 120;
    struct Case {
        const char* name;
        int width, height;
        bool byRegions;
    };
    const Case cases[] = {
        {"four fifths", 96, 96, true},
        {"a half", 60, 60, true},
        {"three quarters", 90, 90, false},
        {"letterboxed", 96, 80, false},
    };
    struct Scaled {
        Stage stage{SIDE, SIDE};
        Image* turned = nullptr;
        Quad* mover = nullptr;
        Scaled() {
            stage.setRedraw(Stage::Redraw::CHANGED_REGIONS);
            stage.addChild(std::make_unique<Image>(noise(SIDE, SIDE, 30)));
            turned = &stage.addChild(std::make_unique<Image>(noise(21, 17, 31)));
            turned->setPosition(70, 15);
            mover = &stage.addChild(std::make_unique<Quad>(9, 7, 0xff8800));
        }
        void animate(int frame) {
            turned->setRotation(0.05f * float(frame));
            mover->setPosition(3 + 6.3f * float(frame), 40 + 3.7f * float(frame));
        }
    };
    const auto pixel = [](const SDL_Surface& s, int x, int y) {
        return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch +
                                                       x * 4);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = Screen::headless(c.width, c.height);
        auto reference = Screen::headless(c.width, c.height);
        ASSERT_TRUE(window && reference);
        ASSERT_EQ(SDL_RenderSetLogicalSize(&window->renderer(), SIDE, SIDE), 0);
        ASSERT_EQ(SDL_RenderSetLogicalSize(&reference->renderer(), SIDE, SIDE), 0);
        Scaled shown, copied;
        Screen::SurfacePtr before;
        for (int frame = 0; frame < 12; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            shown.animate(frame);
            copied.animate(frame);
            // A frame drawn whole straight to the window: the one after it copies the whole picture.
            const auto redraw = frame == 8 ? Stage::Redraw::EVERYTHING : Stage::Redraw::CHANGED_REGIONS;
            shown.stage.setRedraw(redraw);
            copied.stage.setRedraw(redraw);
            shown.stage.render(window->renderer(),
                               frame == 0 ? Stage::Target::KEEPS_PIXELS : Stage::Target::HOLDS_LAST_FRAME);
            copied.stage.render(reference->renderer());
            auto now = Screen::readPixels(window->renderer());
            const auto whole = Screen::readPixels(reference->renderer());
            ASSERT_TRUE(now && whole);
            int differing = 0;
            for (int y = 0; y < whole->h; ++y)
                for (int x = 0; x < whole->w; ++x) differing += pixel(*now, x, y) != pixel(*whole, x, y);
            EXPECT_EQ(differing, 0);
            const RenderStats& stats = shown.stage.lastStats();
            // The first frame is drawn straight, the next whole into the kept picture.
            const bool copiedByRegions = frame >= 2 && frame != 8 && frame != 9;
            if (copiedByRegions) {
                EXPECT_FALSE(stats.fullRedraw);
                EXPECT_EQ(stats.onlyRegionsChanged, c.byRegions);
            }
            if (frame == 9) {
                EXPECT_FALSE(stats.onlyRegionsChanged);
            }
            if (copiedByRegions && c.byRegions) {
                EXPECT_FALSE(stats.changedOnTarget.empty());
                EXPECT_LT(stats.pixelsFilled, 0.6 * SIDE * SIDE);
                int outside = 0;
                for (int y = 0; y < now->h; ++y)
                    for (int x = 0; x < now->w; ++x) {
                        if (pixel(*now, x, y) == pixel(*before, x, y)) continue;
                        const SDL_Point p{x, y};
                        bool named = false;
                        for (const SDL_Rect& r : stats.changedOnTarget) named = named || SDL_PointInRect(&p, &r);
                        outside += !named;
                    }
                EXPECT_EQ(outside, 0);
            }
            before = std::move(now);
        }
    }
}

TEST_F(RegionRedraw, ARendererGoingFirstTakesTheKeptPictureWithIt) {
    screen.reset();  // drops the stage's kept texture before SDL frees it
    auto another = Screen::headless(W, H);
    ASSERT_TRUE(another);
    scene.mover->setX(20);
    scene.stage.render(another->renderer());
    EXPECT_TRUE(scene.stage.lastStats().fullRedraw);
    scene.stage.render(another->renderer());
    scene.mover->setX(21);
    const auto result = engine::testing::compareRedraws(scene.stage, another->renderer());
    EXPECT_TRUE(result.identical()) << result.describe();
    EXPECT_FALSE(result.regionStats.fullRedraw);
}

// A background stretched over the stage is drawn by the software renderer as a scaled copy,
// which samples otherwise when cut: a region must not cut it. The regions take its pixels from
// a kept picture of it instead of drawing the whole stage again.
TEST(RegionRedrawOverAStretchedBackground, OnlyTheMoverIsFilledAndThePictureStaysThatOfAFullRedraw) {
    Canvas canvas(W, H);
    ASSERT_TRUE(canvas.screen);
    auto& screen = canvas.screen;
    auto& stage = canvas.stage;
    auto& background = stage.addChild(std::make_unique<Image>(noise(37, 29, 11)));
    background.setScale(float(W) / 37 + 0.01f);
    auto& ship = stage.addChild(std::make_unique<Image>(noise(12, 9, 12)));
    ship.setPosition(20, 30);
    ship.setRotation(0.1f);
    auto& bar = stage.addChild(std::make_unique<Quad>(float(W), 10, 0x336699));
    bar.setY(float(H - 10));
    stage.render(screen->renderer());
    stage.render(screen->renderer());
    const std::uint64_t before = stage.fullRedraws();
    const std::vector<std::function<void()>> changes = {
        [&] { ship.setRotation(0.12f); },
        [&] { ship.setPosition(50.5f, 60.25f); },
        [&] { bar.setAlpha(0.5f); },
        [&] { stage.swapChildren(ship, bar); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        const auto result = engine::testing::compareRedraws(stage, screen->renderer());
        EXPECT_TRUE(result.identical()) << result.describe();
        EXPECT_FALSE(result.regionStats.fullRedraw);
        // The first change also draws the kept picture of the background once.
        if (i > 0) {
            EXPECT_LT(result.regionStats.pixelsFilled, 1.3 * W * H);
        }
    }
    EXPECT_EQ(stage.fullRedraws(), before + changes.size());  // the comparisons' own full redraws

    // The background itself changing is drawn whole; once the kept picture is whole again,
    // changes are drawn by regions over the moved background.
    background.setX(-1);
    auto result = engine::testing::compareRedraws(stage, screen->renderer());
    EXPECT_TRUE(result.identical()) << result.describe();
    EXPECT_TRUE(result.regionStats.fullRedraw);
    stage.render(screen->renderer());
    ship.setRotation(0.2f);
    result = engine::testing::compareRedraws(stage, screen->renderer());
    EXPECT_TRUE(result.identical()) << result.describe();
    EXPECT_FALSE(result.regionStats.fullRedraw);
}

// Pictures laid out by a scale of 4/3 or 1.5 sit at fractions of a pixel though they are drawn
// at their own size; where the distance of their corners falls short of that size they are
// drawn scaled by a pixel. Changes crossing either kind keep the pixels of a full redraw.
TEST(RegionRedrawOverPicturesAtFractions, ChangesCrossingThemDrawThePictureOfAFullRedraw) {
    constexpr int WIDE = 640, HIGH = 120;
    Canvas canvas(WIDE, HIGH);
    ASSERT_TRUE(canvas.screen);
    auto& screen = canvas.screen;
    auto& stage = canvas.stage;
    stage.addChild(std::make_unique<Image>(noise(WIDE, HIGH, 20)));
    std::vector<Image*> pictures;
    std::uint32_t seed = 21;
    // At 25/3 a float ten pixels on is 9.999999 away: such a picture is drawn nine wide.
    for (int third : {25, 68, 301, 904, 1501, 1810, 4, 200, 1001})
        for (int size : {10, 37}) {
            auto& picture = stage.addChild(std::make_unique<Image>(noise(size, size, seed++)));
            picture.setPosition(float(third) / 3, float(third % 40) / 3 + (size == 10 ? 0 : 60));
            pictures.push_back(&picture);
        }
    for (float step : {1.5f, 0.1f}) {
        for (int i = 1; i < 6; ++i) {
            auto& picture = stage.addChild(std::make_unique<Image>(noise(7 + 31 * i, 5 + 3 * i, seed++)));
            picture.setPosition(step * float(80 * i + int(step * 7)), step * float(3 * i) + 1);
            pictures.push_back(&picture);
        }
    }
    // Drawn at its own size: crossing it redraws only what the mover touches.
    auto& wide = stage.addChild(std::make_unique<Image>(noise(160, 40, seed++)));
    wide.setPosition(80.0f / 3, 70);
    auto& mover = stage.addChild(std::make_unique<Quad>(4, 4, 0xffffff));
    mover.setAlpha(0.5f);
    stage.render(screen->renderer());
    stage.render(screen->renderer());
    // The first change reaching a picture drawn scaled also draws the kept picture of what lies
    // under it, once.
    mover.setPosition(pictures.front()->x(), pictures.front()->y());
    stage.render(screen->renderer());
    for (const Image* picture : pictures) {
        SCOPED_TRACE(std::to_string(picture->x()) + ", " + std::to_string(picture->y()));
        mover.setPosition(picture->x() + 3, picture->y() + 3);
        const auto result = engine::testing::compareRedraws(stage, screen->renderer());
        EXPECT_TRUE(result.identical()) << result.describe();
        EXPECT_FALSE(result.regionStats.fullRedraw);
        EXPECT_LT(result.regionStats.pixelsFilled, 1.2 * WIDE * HIGH);
    }
    mover.setPosition(wide.x() + 50, wide.y() + 10);
    stage.render(screen->renderer());
    mover.setPosition(wide.x() + 60, wide.y() + 20);
    const auto result = engine::testing::compareRedraws(stage, screen->renderer());
    EXPECT_TRUE(result.identical()) << result.describe();
    EXPECT_LT(result.regionStats.pixelsFilled - WIDE * HIGH, 1000);
}

// A wide change touching the corners of two stretched pictures drawn over it keeps its own
// region; each picture is drawn again whole in a region of its own afterwards, instead of the
// change's region growing over both and everything between.
TEST(RegionRedrawOverPicturesDrawnScaled, AChangeTouchingThemIsNotGrownOverThem) {
    constexpr int WIDE = 240, HIGH = 120;
    Canvas canvas(WIDE, HIGH);
    ASSERT_TRUE(canvas.screen);
    auto& screen = canvas.screen;
    auto& stage = canvas.stage;
    stage.addChild(std::make_unique<Image>(noise(WIDE, HIGH, 30)));
    auto& bar = stage.addChild(std::make_unique<Quad>(200, 10, 0xffcc00));
    bar.setPosition(20, 20);
    bar.setAlpha(0.5f);
    for (float x : {10.0f, 190.0f}) {
        auto& picture = stage.addChild(std::make_unique<Image>(noise(10, 20, 31)));
        picture.setScale(4);
        picture.setPosition(x, 25);
    }
    stage.render(screen->renderer());
    stage.render(screen->renderer());
    for (float y : {21.0f, 22.5f, 21.0f}) {
        SCOPED_TRACE(y);
        bar.setY(y);
        const auto result = engine::testing::compareRedraws(stage, screen->renderer());
        EXPECT_TRUE(result.identical()) << result.describe();
        EXPECT_FALSE(result.regionStats.fullRedraw);
        EXPECT_EQ(result.regionStats.regions, 3);
        // One region over both pictures and the bar would fill about 43,000 pixels.
        EXPECT_LT(result.regionStats.pixelsFilled - WIDE * HIGH, 35000);
    }
}

// A window of opaque pictures at half pixels (corners and stretched edges and middle) over a
// stretched background, a bar stretched across and a half-transparent veil, as a pop-up stands
// over a page. A change under the window is not drawn at all; one above it draws only its own
// region and the window's edge it cuts (the bar that edge paints over is not held whole); a
// frame drawn whole leaves out what the window hides; every frame is that of a full redraw.
TEST(RegionRedrawUnderOpaquePictures, ChangesHiddenOrCutUnderThemAreDrawnByTheirRegionsAlone) {
    constexpr int SIDE = 240;
    Canvas canvas(SIDE, SIDE);
    ASSERT_TRUE(canvas.screen);
    auto& screen = canvas.screen;
    auto& stage = canvas.stage;
    stage.addChild(std::make_unique<Image>(noise(37, 29, 40))).setScale(float(SIDE) / 29);
    auto& bar = stage.addChild(std::make_unique<Image>(noise(50, 10, 41, true)));
    bar.setScaleX(float(SIDE) / 50);
    bar.setY(20);
    auto& ship = stage.addChild(std::make_unique<Image>(noise(30, 20, 42)));
    ship.setPosition(80, 150);
    ship.setRotation(0.1f);
    auto& marquee = stage.addChild(std::make_unique<Quad>(40, 6, 0xffcc00));
    marquee.setPosition(150, 1);
    auto& veil = stage.addChild(std::make_unique<Quad>(float(SIDE), float(SIDE), 0x202020));
    veil.setAlpha(0.5f);
    auto& window = stage.addChild(std::make_unique<Sprite>());
    window.setPosition(5, 10.5f);
    const float across[] = {0, 30, 200, 230}, down[] = {0, 30, 190, 220};
    std::uint32_t seed = 43;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool middle = row == 1 && column == 1;
            auto& slice =
                window.addChild(std::make_unique<Image>(noise(middle ? 10 : 30, middle ? 10 : 30, seed++, true)));
            slice.setPosition(across[column], down[row]);
            slice.setScaleX((across[column + 1] - across[column]) / slice.width());
            slice.setScaleY((down[row + 1] - down[row]) / slice.height());
        }
    stage.render(screen->renderer());
    stage.render(screen->renderer());
    // The first change reaching the background draws the kept picture of it, once.
    marquee.setX(149);
    stage.render(screen->renderer());
    struct Case {
        const char* name;
        std::function<void()> change;
        double mostFilled;  // beyond the kept picture's copy, in stage pixels
    };
    const double copy = double(SIDE) * SIDE;
    const std::vector<Case> cases = {
        {"the ship turns under the window", [&] { ship.setRotation(0.2f); }, 0},
        {"the ship moves under the window", [&] { ship.setPosition(100.5f, 120.25f); }, 0},
        {"the marquee moves above the window", [&] { marquee.setX(120); }, 0.35 * copy},
        {"the marquee comes down over the window's edge", [&] { marquee.setY(8.5f); }, 0.35 * copy},
        {"both at once", [&] { ship.setRotation(0.3f), marquee.setX(60); }, 0.35 * copy},
        {"the ship comes out from under the window", [&] { ship.setPosition(200, 215); }, copy},
        {"the veil fades", [&] { veil.setAlpha(0.7f); }, 4 * copy},
        {"the window moves", [&] { window.setY(11); }, 4 * copy},
        // Drawn whole, without what the window paints over: the ship under it and the veil but
        // for its edges.
        {"the window goes", [&] { window.setVisible(false); }, 4 * copy},
        {"the window comes back", [&] { window.setVisible(true); }, 2.5 * copy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const auto result = engine::testing::compareRedraws(stage, screen->renderer());
        EXPECT_TRUE(result.identical()) << result.describe();
        EXPECT_LE(result.regionStats.pixelsFilled - copy, c.mostFilled);
    }
}

// A picture that rocks with its lower corners dipping under an opaque bar of stretched buttons
// (the home page's ship above the bottom bar): what the bar paints over is not redrawn, so the
// buttons, which cannot be cut alike, are not drawn again whole either.
TEST(RegionRedrawUnderOpaquePictures, APictureDippingUnderABarRedrawsOnlyWhatShowsAboveIt) {
    constexpr int SIDE = 240, BAR = 200;
    Canvas canvas(SIDE, SIDE);
    ASSERT_TRUE(canvas.screen);
    auto& screen = canvas.screen;
    auto& stage = canvas.stage;
    stage.addChild(std::make_unique<Image>(noise(SIDE, SIDE, 50)));
    auto& ship = stage.addChild(std::make_unique<Image>(noise(120, 60, 51)));
    ship.setPivotX(60);
    ship.setPivotY(30);
    ship.setPosition(120, float(BAR) - 30);
    stage.addChild(std::make_unique<Image>(noise(SIDE, SIDE - BAR, 52, true))).setY(float(BAR));
    for (int i = 0; i < 4; ++i) {
        auto& button = stage.addChild(std::make_unique<Image>(noise(20, 10, 53 + std::uint32_t(i), true)));
        button.setScale(2.9f);
        button.setPosition(float(i) * 60 + 1, float(BAR) + 1);
    }
    stage.render(screen->renderer());
    stage.render(screen->renderer());
    const double copy = double(SIDE) * SIDE;
    for (float angle : {0.01f, 0.03f, 0.05f, 0.02f, -0.03f}) {
        SCOPED_TRACE(angle);
        ship.setRotation(angle);
        const auto result = engine::testing::compareRedraws(stage, screen->renderer());
        EXPECT_TRUE(result.identical()) << result.describe();
        EXPECT_FALSE(result.regionStats.fullRedraw);
        // The turned ship's box above the bar, some 125 x 64 pixels, three times over (cleared,
        // the picture under it, the ship): 24,000. Held whole, the buttons it dips over would
        // add some 14,000.
        EXPECT_LE(result.regionStats.pixelsFilled - copy, 25000);
    }
}
