/*
 * Drives an application without a window on a manual clock and checks how a StageHost ties a Stage
 * to it. Each turn of app.step carries queued SDL events, elapsed time and drawing to the stage
 * for as long as both host and stage live, and either may go first. One test leaves the
 * application out and feeds finger events straight to a stage behind a letterboxed SDL renderer.
 * The IdleFrames tests count presented frames to show that a frame is drawn after a change or
 * while an animation runs, and is skipped otherwise. Their expected counts rely on earlier changes
 * having been drawn before the counting starts.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/EventType.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"
#include "engine/display/StageHost.h"
#include "engine/display/Texture.h"
#include "engine/display/Tween.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

using namespace engine::display;

namespace {

// Both folders lie under the test's own folder, so removing that one folder at the end clears what
// the application stored.
engine::app::AppOptions headless(const std::filesystem::path& dir, int width, int height) {
    engine::app::AppOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.storageDir = (dir / "storage").string();
    options.appDir = (dir / "app").string();
    return options;
}

// The application's screenshot shows a red 10 x 10 square at the top left on green.
void expectRedSquareOnGreen(const engine::app::Application& app, const std::filesystem::path& path) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller still
    // runs its remaining checks and its cleanup.
    ASSERT_TRUE(app.saveScreenshot(path.string())) << SDL_GetError();
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr);
    // The conversion gives the pixel reads one known format, whatever format the PNG was decoded
    // to. The values compared below are red, green, blue, alpha from the highest byte down.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(Screen::pixelAt(*rgba, 5, 5), 0xff0000ffu);
    EXPECT_EQ(Screen::pixelAt(*rgba, 20, 30), 0x00ff00ffu);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

}  // namespace

TEST(DisplayStageHost, StageRunsInsideTheApplication) {
    auto dir = std::filesystem::temp_directory_path() / "display-stage-host";
    std::filesystem::create_directories(dir);
    engine::app::Application app(headless(dir, 40, 60), std::make_unique<engine::app::ManualClock>());
    ASSERT_TRUE(app.ok()) << app.error();

    // The size given here is a placeholder: attaching the host resizes the stage to the
    // application's 40 x 60, which the width check below relies on.
    Stage stage(1, 1);
    stage.setColor(0x00ff00);
    Quad& q = stage.addChild(std::make_unique<Quad>(10, 10, 0xff0000));
    std::vector<TouchPhase> phases;
    double frames = 0;
    engine::core::Subscriptions subs;
    subs += q.addEventListener(EventType::TOUCH, [&](engine::core::Event& e) {
        for (const auto& t : static_cast<TouchEvent&>(e).touches()) phases.push_back(t.phase);
    });
    // Adds up the number each event carries, so this is a running total and not a count of events.
    subs += q.addEventListener(EventType::ENTER_FRAME, [&](engine::core::Event& e) { frames += *e.dataAs<double>(); });
    {
        // The inner scope sets the host's lifetime. It ends before the application and the stage
        // do, so the step after the scope runs with both alive but no longer connected.
        StageHost host(app, stage);
        EXPECT_EQ(stage.stageWidth(), 40);
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.button = SDL_BUTTON_LEFT;
        down.button.x = 5;
        down.button.y = 5;
        // Press and release are both queued before the one step below, so that single turn has to
        // deliver them both, in order. The point (5, 5) lies inside the 10 x 10 quad.
        SDL_PushEvent(&down);
        // Copying the press keeps button and position the same, so the release lands on the same
        // quad.
        SDL_Event up = down;
        up.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&up);
        app.step(0.5);
        EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::BEGAN, TouchPhase::ENDED}));
        EXPECT_GT(frames, 0);

        expectRedSquareOnGreen(app, dir / "frame.png");
    }
    double before = frames;
    app.step(0.5);  // the host is gone: the stage is left alone
    EXPECT_EQ(frames, before);
    std::filesystem::remove_all(dir);
}

TEST(DisplayStageHost, StageGoneBeforeTheHostIsLeftAlone) {
    auto dir = std::filesystem::temp_directory_path() / "display-stage-host-2";
    engine::app::Application app(headless(dir, 20, 20), std::make_unique<engine::app::ManualClock>());
    ASSERT_TRUE(app.ok()) << app.error();
    // Held by pointer so that it can be destroyed while the host still exists. With plain locals
    // the host, declared later, would go first and the case would not arise.
    auto stage = std::make_unique<Stage>(1, 1);
    StageHost host(app, *stage);
    app.step(0.1);
    stage.reset();
    app.step(0.1);  // frames and renders reach no stage
    SUCCEED();
    std::filesystem::remove_all(dir);
}

// A window wider than the stage draws it letterboxed; a finger must land where the stage is
// drawn, not where it would be if the stage filled the window.
TEST(DisplayStageInput, FingerOnALetterboxedWindowLandsOnTheDrawnStage) {
    // No application starts SDL's video here, so the test does it and has to balance it with the
    // quit at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("letterbox", 0, 0, 1280, 960, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // The scale is the smaller of 1280/640 and 960/960, which is 1. That leaves 1280 - 640 = 640
    // pixels, half of them on each side.
    SDL_RenderSetLogicalSize(renderer, 640, 960);  // drawn at x 320..960 of the window

    Stage stage(640, 960);
    Quad& leftEdge = stage.addChild(std::make_unique<Quad>(20, 960));
    int touches = 0;
    engine::core::Subscriptions subs;
    subs += leftEdge.addEventListener(EventType::TOUCH, [&](engine::core::Event&) { ++touches; });
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = SDL_GetWindowID(window);
    finger.tfinger.fingerId = 1;
    // SDL gives finger positions as fractions of the window. Window pixel 330 less the 320 pixel
    // bar is stage x 10, inside the 20 wide quad. Stretching the stage over the window would give
    // 330 / 1280 * 640 = 165 and miss it.
    finger.tfinger.x = 330.0f / 1280;  // 10 stage pixels right of the stage's left edge
    finger.tfinger.y = 0.5f;
    EXPECT_TRUE(stage.handleSdlEvent(finger));
    EXPECT_EQ(touches, 1);
    finger.type = SDL_FINGERUP;
    stage.handleSdlEvent(finger);

    finger.type = SDL_FINGERDOWN;
    // 0.1 * 1280 = 128, which is less than 320 and so outside the drawn stage.
    finger.tfinger.x = 0.1f;  // in the bar left of the stage
    stage.handleSdlEvent(finger);
    EXPECT_EQ(touches, 2);  // the first finger's lift; the bar itself touches nothing

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

// A headless application with a stage on it, counting the frames it presents.
struct IdleFrames : ::testing::Test {
    // Each test its own folder: ctest runs them side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("display-idle-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::app::Application> app;
    // Declared before the host, which refers to it, so that it also outlives the host if members
    // are destroyed without TearDown.
    Stage stage{1, 1};
    std::unique_ptr<StageHost> host;

    void SetUp() override {
        app = std::make_unique<engine::app::Application>(headless(dir, 40, 60),
                                                         std::make_unique<engine::app::ManualClock>());
        ASSERT_TRUE(app->ok()) << app->error();
        host = std::make_unique<StageHost>(*app, stage);
    }
    // The host refers to the application and has to go first. The folder is removed last, once the
    // application that uses it is gone.
    void TearDown() override {
        host.reset();
        app.reset();
        std::filesystem::remove_all(dir);
    }
    // Frames presented over `turns` turns of a sixtieth of a second.
    std::uint64_t presentedOver(int turns) {
        // Taking the difference keeps frames presented earlier in the test out of the result.
        const std::uint64_t before = app->framesPresented();
        for (int i = 0; i < turns; ++i) app->step(1.0 / 60);
        return app->framesPresented() - before;
    }
};

TEST_F(IdleFrames, AChangeIsDrawnOnceAndAnUnchangedFrameIsNotDrawn) {
    Quad& q = stage.addChild(std::make_unique<Quad>(10, 10, 0xff0000));
    Sprite& group = stage.addChild(std::make_unique<Sprite>());
    // A pointer and not a reference, because the "child added" step points it at the new quad,
    // which the "child removed" step then removes.
    auto* inner = &group.addChild(std::make_unique<Quad>(5, 5));
    EXPECT_EQ(presentedOver(3), 1u) << "the first frame";

    // The entries run in this order on one shared scene, and some build on earlier ones. Each must
    // really alter something: a value already set would present no frame and fail.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"position", [&] { q.setX(3); }},
        {"alpha of a nested object", [&] { inner->setAlpha(0.5f); }},
        {"colour", [&] { q.setColor(0x0000ff); }},
        {"stage colour", [&] { stage.setColor(0x123456); }},
        {"child added", [&] { inner = &group.addChild(std::make_unique<Quad>(2, 2)); }},
        {"child removed", [&] { group.removeChild(*inner, true); }},
        {"stage size", [&] { stage.setStageSize(30, 30); }},
        {"touch", [&] { stage.touch(0, TouchPhase::HOVER, 1, 1); }},
        {"marked by hand", [&] { stage.markChanged(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Three turns for one change: exactly one draws it, and the other two find nothing new.
        EXPECT_EQ(presentedOver(3), 1u) << what;
    }
    q.setX(3);  // the value it has
    EXPECT_EQ(presentedOver(3), 0u) << "a setter without a change";
}

TEST_F(IdleFrames, ARunningTweenOrClipKeepsFramesComing) {
    Quad& q = stage.addChild(std::make_unique<Quad>(10, 10));
    // Uses up the frame owed for adding the quad, so that the next count belongs to the tween
    // alone.
    presentedOver(1);
    stage.juggler().tween(q, 0.5).moveTo(20, 0);
    // 20 turns are a third of a second, so the half second tween is still moving on each of them.
    // The next 20 reach two thirds and take it past its end.
    EXPECT_EQ(presentedOver(20), 20u);
    presentedOver(20);  // the tween ends within these
    EXPECT_EQ(presentedOver(5), 0u);

    std::vector<std::shared_ptr<const Texture>> frames{Texture::solid(0xffffffff), Texture::solid(0xff000000)};
    MovieClip& clip = stage.addChild(std::make_unique<MovieClip>(frames, 60));
    stage.juggler().add(clip);
    EXPECT_EQ(presentedOver(10), 10u);
    clip.pause();
    // This turn may still draw what changed up to the pause, so its count is left unchecked. The
    // stillness is measured from the turn after it.
    presentedOver(1);
    EXPECT_EQ(presentedOver(5), 0u);
}

TEST_F(IdleFrames, AScreenshotAfterIdleFramesHoldsTheLastFrame) {
    stage.setColor(0x00ff00);
    stage.addChild(std::make_unique<Quad>(10, 10, 0xff0000));
    presentedOver(1);
    // With no frame presented over these turns, the screenshot below cannot depend on a fresh one
    // and has to come from the picture drawn before them.
    EXPECT_EQ(presentedOver(30), 0u);
    expectRedSquareOnGreen(*app, dir / "idle.png");
}

}  // namespace
