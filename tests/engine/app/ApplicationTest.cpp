/*
 * Drives whole Application objects through step() and run() and records what their signals, pumps,
 * timers and render hooks do. Input is pushed into SDL's event queue first and takes effect in the
 * next turn. Time comes from a clock that each test hands over, so a second of running needs no
 * real second. Subscriptions are held in handles whose destruction disconnects them, which several
 * tests depend on.
 */
#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppVersion.h"
#include "engine/app/ManualClock.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Subscriptions.h"
#include "TempDir.h"

using engine::app::Application;
using engine::app::AppOptions;
using engine::app::ManualClock;

namespace {

// Members are destroyed in reverse order: subs goes first, so the callbacks are disconnected
// before the log and the Application they use disappear, and the folder is removed last.
struct ApplicationTest : ::testing::Test {
    TempDir dir;
    // Borrowed from the Application that makeApp built last, which owns it; it is valid only as
    // long as that Application lives.
    ManualClock* clock = nullptr;
    std::unique_ptr<Application> app;
    std::vector<std::string> log;
    engine::core::Subscriptions subs;

    void SetUp() override { app = makeApp({}); }

    // Overwrites the headless flag and both folders whatever the caller passes; other options,
    // such as size, run time and screenshot path, are kept. It also points `clock` at the new
    // Application's clock.
    std::unique_ptr<Application> makeApp(AppOptions options) {
        options.headless = true;
        options.storageDir = (dir / "storage").string();
        options.appDir = (dir / "app").string();
        auto manual = std::make_unique<ManualClock>();
        // Taken before the move below, which leaves `manual` null.
        clock = manual.get();
        auto made = std::make_unique<Application>(options, std::move(manual));
        // EXPECT, not ASSERT: a failing ASSERT returns without a value, which does not compile in
        // a function that returns one.
        EXPECT_TRUE(made->ok()) << made->error();
        return made;
    }

    // The zeroed event leaves the window id at 0, so these tests count on the Application reacting
    // to window events without matching the id.
    static void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        SDL_PushEvent(&e);
    }
    static void pushKey(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scancode;
        SDL_PushEvent(&e);
    }
};

TEST_F(ApplicationTest, ATurnRunsEventsPumpsTimersFrameRenderThenFlushesTheGraveyard) {
    // Logs from its destructor, so the moment the graveyard lets go of it shows up in the same log
    // as the other stages.
    struct Buried {
        explicit Buried(std::vector<std::string>& l) : log(l) {}
        ~Buried() { log.push_back("graveyard"); }
        std::vector<std::string>& log;
    };
    subs += app->sdlEvent.connect([&](const SDL_Event& e) {
        // The log is compared as a whole, so any other event that SDL queues by itself must not
        // add an entry.
        if (e.type == SDL_USEREVENT) log.push_back("event");
    });
    subs += app->addPump([&] { log.push_back("pump"); });
    // A delay of 0 is due in the very turn that follows, even though step(0) adds no time.
    subs += app->timers().after(0, [&] { log.push_back("timer"); });
    subs += app->frame.connect([&](double) { log.push_back("frame"); });
    subs += app->onRender([&](SDL_Renderer&) {
        log.push_back("render");
        engine::core::Graveyard::instance().bury(std::make_unique<Buried>(log));
    });
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    app->step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"event", "pump", "timer", "frame", "render", "graveyard"}));
}

TEST_F(ApplicationTest, FrameListenersReceiveTheSecondsElapsedOnTheClock) {
    std::vector<double> elapsed;
    subs += app->frame.connect([&](double s) { elapsed.push_back(s); });
    app->step(0.25);
    // The second frame gets 40 ms from here plus the 10 ms of step(0.01), which makes 0.05 s: the
    // elapsed time is read from the clock and not taken from the argument of step.
    clock->advance(40);
    app->step(0.01);
    EXPECT_EQ(elapsed, (std::vector<double>{0.25, 0.05}));
}

TEST_F(ApplicationTest, AFrameIsDrawnAndPresentedOnlyWhenAHookWantsOne) {
    bool changed = true;
    int draws = 0;
    // The second callable is the change check: it is asked whether the hook wants a frame, and the
    // first one draws it.
    subs += app->onRender([&](SDL_Renderer&) { ++draws; }, [&] { return changed; });
    // Gives the frames presented during these turns alone, as the difference of a running counter.
    auto presentedOver = [&](int turns) {
        const std::uint64_t before = app->framesPresented();
        for (int i = 0; i < turns; ++i) app->step(0.01);
        return app->framesPresented() - before;
    };
    EXPECT_EQ(presentedOver(1), 1u);
    changed = false;
    EXPECT_EQ(presentedOver(3), 0u);
    EXPECT_EQ(draws, 1);
    // The window's content may be lost: these draw a frame whatever the hooks say.
    for (SDL_WindowEventID id : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        pushWindowEvent(id);
        // Three turns but one frame: the event forces a single redraw, after which the change
        // check decides again.
        EXPECT_EQ(presentedOver(3), 1u) << int(id);
    }
    changed = true;
    EXPECT_EQ(presentedOver(2), 2u);
    changed = false;
    // Held in a named variable so that the hook stays connected to the end of the test.
    engine::core::Connection always = app->onRender([](SDL_Renderer&) {});
    EXPECT_EQ(presentedOver(2), 2u) << "a hook without a change check wants every frame";
    // One first frame, three forced by window events, two while changed was true, and two caused
    // by the second hook. In those last two the first hook draws as well, although its own check
    // says no: once a frame is wanted, all hooks take part.
    EXPECT_EQ(draws, 1 + 3 + 2 + 2);
}

TEST_F(ApplicationTest, DestroyedSubscriberIsNeverCalled) {
    int calls = 0;
    {
        // Dies at the end of the block, before the turn below, and takes all five connections with
        // it.
        engine::core::Subscriptions gone;
        gone += app->frame.connect([&](double) { ++calls; });
        gone += app->addPump([&] { ++calls; });
        gone += app->onRender([&](SDL_Renderer&) { ++calls; });
        // The change check counts too, so merely asking a dropped hook whether it wants a frame
        // would fail the test.
        gone += app->onRender([&](SDL_Renderer&) { ++calls; }, [&] { return ++calls > 0; });
        gone += app->keyDown.connect([&](int) { ++calls; });
    }
    pushKey(SDLK_ESCAPE);
    app->step(0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ApplicationTest, FocusAndMinimiseBecomeActivateAndDeactivateOnce) {
    subs += app->activate.connect([&] { log.push_back("activate"); });
    subs += app->deactivate.connect([&] { log.push_back("deactivate"); });
    // Losing the focus and being minimised both mean inactive, and only the first of them changes
    // the state, so one deactivate is logged. The pair further down works the same way for
    // activate.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app->step(0);
    EXPECT_FALSE(app->active());
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    app->step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
    EXPECT_TRUE(app->active());
}

TEST_F(ApplicationTest, WindowCloseAndQuitEmitExitOnceAndEndTheLoop) {
    for (Uint32 type : {Uint32(SDL_WINDOWEVENT), Uint32(SDL_QUIT)}) {
        // A fresh Application for each round, because the one before has already quit. No run time
        // is set, so it is the queued event that must make run() return.
        app = makeApp({});
        int exits = 0;
        auto c = app->exit.connect([&] { ++exits; });
        if (type == SDL_QUIT) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        } else {
            pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        }
        EXPECT_EQ(app->run(), 0);
        EXPECT_TRUE(app->quitting());
        EXPECT_EQ(exits, 1);
    }
}

TEST_F(ApplicationTest, BackKeyIsDeliveredWithItsKeyCode) {
    std::vector<int> keys;
    subs += app->keyDown.connect([&](int code) { keys.push_back(code); });
    // Escape and the Android back key both arrive as the same code, and the letter between them is
    // not delivered at all: three presses, two entries.
    pushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    pushKey(SDLK_a, SDL_SCANCODE_A);
    pushKey(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    app->step(0);
    EXPECT_EQ(keys, (std::vector<int>{16777238, 16777238}));
}

TEST_F(ApplicationTest, RunForEndsOnTheManualClockAndWritesTheLastFrame) {
    AppOptions options;
    options.runForSeconds = 1.0;
    options.width = 32;
    options.height = 48;
    options.screenshotPath = (dir / "shot.png").string();
    app = makeApp(options);
    int frames = 0;
    subs += app->frame.connect([&](double) { ++frames; });
    subs += app->onRender([&](SDL_Renderer& r) {
        // Black for the first 30 frames and red afterwards, so a red pixel in the file proves that
        // the picture was taken late in the run and not from an early frame.
        SDL_SetRenderDrawColor(&r, frames > 30 ? 255 : 0, 0, 0, 255);
        SDL_RenderClear(&r);
    });
    EXPECT_EQ(app->run(), 0);
    EXPECT_NEAR(clock->nowSeconds(), 1.0, Application::FRAME_SECONDS);
    // One second of clock time gives about 61 frames; the tolerance of one allows for rounding at
    // the end of the run.
    EXPECT_NEAR(frames, 61, 1);

    // Nothing here calls saveScreenshot: run() itself writes the file when screenshotPath is set.
    SDL_Surface* shot = IMG_Load(options.screenshotPath.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 32);
    EXPECT_EQ(shot->h, 48);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*static_cast<Uint32*>(shot->pixels), shot->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    SDL_FreeSurface(shot);
}

TEST_F(ApplicationTest, WindowScreenshotHoldsTheStageWithoutTheBarsAroundIt) {
    AppOptions options;
    options.width = 32;
    options.height = 48;
    options.screenshotPath = (dir / "window.png").string();
    options.storageDir = (dir / "storage").string();
    options.appDir = (dir / "app").string();
    // Built directly because makeApp would force headless mode, and this test needs a real window.
    // It lives beside the fixture's own Application.
    Application windowed(options, std::make_unique<ManualClock>());
    ASSERT_TRUE(windowed.ok()) << windowed.error();
    ASSERT_NE(windowed.window(), nullptr);
    SDL_SetWindowSize(windowed.window(), 100, 48);  // wider than the stage: bars left and right
    subs += windowed.onRender([](SDL_Renderer& r) {
        SDL_SetRenderDrawColor(&r, 255, 0, 0, 255);
        SDL_Rect stage{0, 0, 32, 48};
        SDL_RenderFillRect(&r, &stage);
    });
    windowed.step(0);
    ASSERT_TRUE(windowed.saveScreenshot(options.screenshotPath)) << SDL_GetError();

    SDL_Surface* shot = IMG_Load(options.screenshotPath.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, so p[0] and p[3]
    // below can be read without looking at the format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 32);
    EXPECT_EQ(rgba->h, 48);
    // The first and last columns of the stage, on row 10. With bars in the picture, the left edge
    // would not be red: 100 pixels of window around a 32 pixel stage leave 68 for the two sides.
    for (int x : {0, 31}) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + 10 * rgba->pitch + x * 4;
        EXPECT_EQ(p[0], 255) << x;
        EXPECT_EQ(p[3], 255) << x;
    }
    SDL_FreeSurface(rgba);
}

TEST_F(ApplicationTest, ScreenshotFailsWhenNothingWasRendered) {
    // No turn has run since SetUp, so there is no frame to save and the call must report failure.
    EXPECT_FALSE(app->saveScreenshot((dir / "none.png").string()));
}

TEST_F(ApplicationTest, DeviceFactsAreDetectedAndSettable) {
    const auto& facts = app->device().facts();
    EXPECT_GT(facts.dpi, 0);
    EXPECT_FALSE(facts.cpuArchitecture.empty());
    // Ties this test to a Linux host.
    EXPECT_NE(facts.osName.find("Linux"), std::string::npos);
    app->device().setFacts({326, "iPhone OS 16", "arm64", "Apple iOS"});
    EXPECT_EQ(app->device().manufacturer(), "Apple iOS");
    EXPECT_EQ(app->device().dpi(), 326);
    app->device().setKeepAwake(true);
    EXPECT_TRUE(app->device().keepAwake());
    // Keeping awake is the inverse of SDL's screen saver setting. That setting belongs to the
    // whole process, so switching it back below also keeps it from reaching later tests.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    app->device().setKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST(AppVersionTest, ComesFromTheBuild) {
    const std::string version = engine::app::appVersion();
    EXPECT_FALSE(version.empty());
    EXPECT_NE(version.find('.'), std::string::npos);
}

}  // namespace

namespace {

// A clock that only the waiter moves: the loop takes it for real time, and nothing sleeps.
class WaiterClock : public engine::app::Clock {
public:
    double nowMs() const override { return now; }
    double now = 0;
};

}  // namespace

TEST_F(ApplicationTest, BetweenFramesTheLoopWaitsOnItsWaiterAndPumpsEachTimeItWakes) {
    AppOptions options;
    options.headless = true;
    options.storageDir = (dir / "storage").string();
    options.appDir = (dir / "app").string();
    options.runForSeconds = 0.1;
    auto owned = std::make_unique<WaiterClock>();
    // Taken before the clock is moved into the loop; it stays valid because the loop, which then
    // owns the clock, lives to the end of the test.
    WaiterClock& time = *owned;
    Application loop(options, std::move(owned));
    ASSERT_TRUE(loop.ok()) << loop.error();
    // The waiter wakes after 5 ms (or at the frame), as a socket with a reply would.
    std::vector<int> asked;
    std::vector<std::string> order;
    int frames = 0;
    auto waiter = loop.setWaiter([&](int maxMs) {
        asked.push_back(maxMs);
        order.push_back("wait");
        // Moves time by at most 5 ms, so a gap of about 17 ms between frames takes some four
        // waits: 5, 5, 5 and the rest.
        time.now += std::min(maxMs, 5);
    });
    subs += loop.addPump([&] { order.push_back("pump"); });
    subs += loop.frame.connect([&](double) {
        ++frames;
        order.push_back("frame");
    });
    EXPECT_EQ(loop.run(), 0);

    // Frames keep their pace; in between, each wake-up is followed by the pumps at once.
    EXPECT_NEAR(frames, 7, 1);
    ASSERT_FALSE(asked.empty());
    for (int ms : asked) {
        // A wait of 0 would not move this clock, and the loop would turn without getting any
        // further. The upper bound is about one frame, rounded up to whole milliseconds.
        EXPECT_GE(ms, 1);
        EXPECT_LE(ms, 17);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == "wait") {
            // Guards the access to i + 1, and also demands that the run does not end straight
            // after a wait without pumping.
            ASSERT_LT(i + 1, order.size());
            EXPECT_EQ(order[i + 1], "pump") << i;
        }
    }
    EXPECT_GT(asked.size(), std::size_t(frames * 2));
    EXPECT_GE(time.now, 100);
}
