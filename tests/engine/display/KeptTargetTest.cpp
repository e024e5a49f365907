#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../app/TempDir.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/NoisePicture.h"
#include "engine/display/Quad.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/StageHost.h"
#include "engine/display/Texture.h"

using namespace engine::display;

namespace {

constexpr int W = 96, H = 96;

using engine::testing::noise;

// A scene that moves a little every frame, as an animating page does: a picture turning, a
// quad sliding by fractions over a scaled picture, a veil fading and a clipped group scrolling,
// over a background that stays.
struct Scene {
    Stage stage{W, H};
    Image* turned = nullptr;
    Quad* mover = nullptr;
    Quad* veil = nullptr;
    Sprite* strip = nullptr;

    Scene() {
        stage.setColor(0x102030);
        stage.addChild(std::make_unique<Image>(noise(W, H, 1)));
        stage.addChild(std::make_unique<Image>(noise(17, 13, 2))).setPosition(10.5f, 20.25f);
        turned = &stage.addChild(std::make_unique<Image>(noise(20, 20, 3)));
        turned->setPosition(60, 10);
        mover = &stage.addChild(std::make_unique<Quad>(8, 8, 0xff8800));
        veil = &stage.addChild(std::make_unique<Quad>(30, 20, 0xffffff));
        veil->setPosition(40, 50);
        strip = &stage.addChild(std::make_unique<Sprite>());
        strip->setPosition(5, 60);
        strip->setClipRect(Rectangle{0, 0, 25, 15});
        strip->addChild(std::make_unique<Image>(noise(40, 40, 4))).setScale(0.8f);
    }
    void animate(int frame) {
        turned->setRotation(0.02f * float(frame));
        mover->setPosition(8 + 0.7f * float(frame), 22 + 0.3f * float(frame));
        veil->setAlpha(0.2f + 0.03f * float(frame % 20));
        strip->getChildAt(0)->setX(-0.5f * float(frame % 30));
    }
};

// The stage of an application drawn by its changed regions straight onto the application's
// target, and the same scene on a screen of its own drawn whole every frame. The application
// is headless, or has a window with the software renderer, whose surface keeps its pixels and
// is shown by the regions that changed.
struct KeptTarget : ::testing::TestWithParam<bool> {
    void SetUp() override {
        engine::app::AppOptions options;
        options.headless = !GetParam();
        options.width = W;
        options.height = H;
        options.storageDir = (dir / "storage").string();
        options.appDir = (dir / "app").string();
        app = std::make_unique<engine::app::Application>(options, std::make_unique<engine::app::ManualClock>());
        ASSERT_TRUE(app->ok()) << app->error();
        if (!options.headless) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(app->renderer(), &info);
            if (std::string(info.name) != "software") GTEST_SKIP() << "a window with the " << info.name << " renderer";
        }
        ASSERT_TRUE(app->targetKeepsPixels());
        scene.stage.setRedraw(Stage::Redraw::CHANGED_REGIONS);
        host = std::make_unique<StageHost>(*app, scene.stage);
        screen = Screen::headless(W, H);
        ASSERT_TRUE(screen);
        whole.stage.setRedraw(Stage::Redraw::EVERYTHING);
    }
    void TearDown() override {
        host.reset();
        app.reset();
    }

    // Moves both scenes to the frame and draws it: the application's by its turn, the other whole.
    void step(int frame) {
        scene.animate(frame);
        whole.animate(frame);
        app->step(1.0 / 60);
        whole.stage.render(screen->renderer());
    }
    // Pixels of the application's frame that differ from the full redraw.
    int differing() {
        auto a = Screen::readPixels(*app->renderer());
        auto b = Screen::readPixels(screen->renderer());
        if (!a || !b || a->w != b->w || a->h != b->h) return -1;
        // A window's surface has no alpha: its colour is the picture.
        const std::size_t channels = GetParam() ? 3 : 4;
        int count = 0;
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x)
                if (std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch + x * 4,
                                static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch + x * 4, channels) != 0)
                    ++count;
        return count;
    }

    TempDir dir;  // each test its own (a parameterised test's name holds a '/')
    std::unique_ptr<engine::app::Application> app;
    Scene scene;
    Scene whole;
    std::unique_ptr<StageHost> host;
    std::unique_ptr<Screen> screen;
};

}  // namespace

TEST_P(KeptTarget, AnimatedFramesDrawnOverTheLastOneEqualAFullRedrawOfEach) {
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        step(frame);
        EXPECT_EQ(differing(), 0);
        if (frame == 0) continue;
        // Only the changed regions were filled, on the target itself: no copy of a kept picture.
        const RenderStats& stats = scene.stage.lastStats();
        EXPECT_FALSE(stats.fullRedraw);
        EXPECT_GT(stats.regions, 0);
        EXPECT_LT(stats.pixelsFilled, double(W) * H);
    }
}

TEST_P(KeptTarget, AfterTheTargetWasTouchedOtherwiseTheNextFrameIsDrawnWhole) {
    struct Case {
        const char* name;
        std::function<void(KeptTarget&, engine::core::Subscriptions&)> disturb;
        bool drawnWhole;  // the disturbed frame itself is drawn whole
        bool nextWhole;   // and the one after it
    };
    const std::vector<Case> cases = {
        {"another hook draws after the stage",
         [](KeptTarget& t, engine::core::Subscriptions& subs) {
             subs += t.app->onRender([](SDL_Renderer& r) {
                 SDL_SetRenderDrawColor(&r, 255, 0, 255, 255);
                 const SDL_Rect corner{W - 12, H - 12, 10, 10};
                 SDL_RenderFillRect(&r, &corner);
             });
         },
         false, true},
        {"the stage is drawn at another size",
         [](KeptTarget& t, engine::core::Subscriptions&) { t.scene.stage.setStageSize(W - 8, H); }, true, true},
        {"a frame is drawn whole",
         [](KeptTarget& t, engine::core::Subscriptions&) { t.scene.stage.setRedraw(Stage::Redraw::EVERYTHING); }, true,
         true},
        {"the renderer's targets were reset",
         [](KeptTarget&, engine::core::Subscriptions&) {
             SDL_Event reset{};
             reset.type = SDL_RENDER_TARGETS_RESET;
             SDL_PushEvent(&reset);
         },
         true, false},
    };
    int frame = 0;
    for (; frame < 3; ++frame) step(frame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            engine::core::Subscriptions subs;
            c.disturb(*this, subs);
            step(frame++);
            EXPECT_EQ(scene.stage.lastStats().fullRedraw, c.drawnWhole);
        }
        scene.stage.setStageSize(W, H);
        scene.stage.setRedraw(Stage::Redraw::CHANGED_REGIONS);
        step(frame++);
        EXPECT_EQ(scene.stage.lastStats().fullRedraw, c.nextWhole);
        EXPECT_EQ(differing(), 0);
        step(frame++);
        EXPECT_FALSE(scene.stage.lastStats().fullRedraw);
        EXPECT_EQ(differing(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndInAWindow, KeptTarget, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& where) {
                             return where.param ? "window" : "headless";
                         });
