/*
 * Owns the stage and the main loop: it starts SDL, makes a window or an offscreen surface, and
 * runs turns that take events, pumps, timers, frame listeners and rendering in that order.
 * Rendering calls the hooks once to ask whether a frame is wanted and, if so, again to draw it,
 * with a RenderPass carrying the answers from hook to hook. targetHolder_ remembers between frames
 * whose picture the target still holds, so that hook may draw just its changes. Construction can
 * stop partway, so run() and turn() check ok() first.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/app/FileSystem.h"
#include "engine/app/ImageLibrary.h"
#include "engine/app/ManualClock.h"
#include "engine/app/SystemClock.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Trace.h"

namespace engine::app {
namespace {

constexpr const char* WINDOW_TITLE = "Tolvane";
// Four bytes a pixel, which the row arithmetic in captureFrame relies on. Surfaces and read-back
// share the format, so rows can be copied as they are.
constexpr std::uint32_t STAGE_PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;

std::string sdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK ||
           key.keysym.scancode == SDL_SCANCODE_AC_BACK;
}

// Shrinks the window (keeping the stage's proportions) when the screen is smaller than the stage.
void fitToScreen(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The 1.0 keeps a small stage from being enlarged. A 640 x 960 stage on a usable area of 1920
    // x 720 gives 0.75, a window of 480 x 720.
    const double scale = std::min({1.0, usable.w / double(width), usable.h / double(height)});
    width = std::max(1, int(width * scale));
    height = std::max(1, int(height * scale));
}

}  // namespace

// timers_ is built from *clock_, so the class must declare clock_ before timers_. An early return
// leaves some pointers null, which the destructor tests for.
Application::Application(AppOptions options, std::unique_ptr<Clock> clock)
    : options_(std::move(options)),
      clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      timers_(*clock_) {
    if (options_.traceTimes) core::Trace::setTimestamps(true);
    files_ = std::make_unique<FileSystem>(Folders::fromOptions(options_), deferred_);
    // As a pump, the deferred work runs in each turn and also between the waits of waitUntil.
    deferredPump_ = pumps_.connect([this] { deferred_.run(); });
    if (auto made = files_->makeDirectories(""); !made.ok()) {
        error_ = made.error;
        return;
    }
    if (const auto swept = files_->removeLeftoverTemporaries(); swept > 0)
        core::Trace::write("removed " + std::to_string(swept) + " temporary files of an earlier run");
    if (!openStage()) return;
    device_.setFacts(Device::detect());
    // The first frame's elapsed time counts from here, so the time spent on opening the stage is
    // left out of it.
    lastFrameMs_ = clock_->nowMs();
}

// Running deferred work may queue more of it, so the queue is run up to 8 times; the bound ends
// the loop even if it never empties.
Application::~Application() {
    // Writes and copies already asked for still happen, even when the loop has ended.
    for (int i = 0; i < 8 && !deferred_.empty(); ++i) deferred_.run();
    // The presenter refers to the window and the renderer, and the renderer draws into the window
    // or surface, so each goes before what it uses.
    presenter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Application::openStage() {
    if (options_.headless) {
        // The environment wins over a hint, so both are set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = sdlError("cannot start the video system");
        return false;
    }
    // Set before the stage is made, so the destructor also shuts the subsystems down after a
    // failure further on.
    sdlStarted_ = true;
    const int w = options_.width;
    const int h = options_.height;
    if (options_.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, STAGE_PIXEL_FORMAT);
        if (!surface_) {
            error_ = sdlError("cannot create the offscreen stage");
            return false;
        }
        // This renderer draws straight into surface_, so a headless screenshot needs no read-back.
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        int windowW = w;
        int windowH = h;
        // Only the window shrinks; the stage keeps its w x h.
        fitToScreen(windowW, windowH);
        window_ = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error_ = sdlError("cannot open the window");
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The second try does without acceleration and vsync. The loop does not depend on vsync,
        // as run() paces its turns by the clock.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        // Drawing happens in stage pixels; SDL scales to the window and maps input back.
        if (renderer_) SDL_RenderSetLogicalSize(renderer_, w, h);
        if (renderer_) presenter_ = std::make_unique<WindowPresenter>(*window_, *renderer_);
    }
    if (!renderer_) {
        error_ = sdlError("cannot create the renderer");
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    engine::core::Trace::write(std::string("stage: ") + std::to_string(w) + "x" + std::to_string(h) + ", video " +
                               SDL_GetCurrentVideoDriver() + ", renderer " + (info.name ? info.name : "?"));
    if (presenter_)
        engine::core::Trace::write(presenter_->keepsPixels() ? "window: frames shown by their changed regions"
                                                             : "window: frames swapped whole");
    return true;
}

int Application::run() {
    if (!ok()) return 1;
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    const double startMs = clock_->nowMs();
    const double frameMs = FRAME_SECONDS * 1000.0;
    std::optional<double> runForMs;
    if (options_.runForSeconds) runForMs = *options_.runForSeconds * 1000.0;
    for (;;) {
        const double turnStart = clock_->nowMs();
        turn();
        if (quitting_) break;
        // Tested after the turn, so a run of 0 seconds still does one turn and has a frame for the
        // screenshot.
        if (runForMs && clock_->nowMs() - startMs >= *runForMs) break;
        // A manual clock moves only when told to, so it is put forward by one frame and the loop
        // goes on without waiting.
        if (manual) {
            manual->advance(frameMs);
            continue;
        }
        // Counted from the start of the turn, so the time the turn took comes off the wait: if a
        // frame were 16 ms and the turn took 5, 11 would be left.
        double due = turnStart + frameMs;
        // Cut short so that the last turn comes at the end of the run time and not up to a frame
        // later.
        if (runForMs) due = std::min(due, startMs + *runForMs);
        waitUntil(due);
        if (quitting_) break;
    }
    // However the loop ended, listeners have heard exit before the screenshot is written; it is
    // dropped here if an event already raised it.
    emitExitOnce();
    if (!options_.screenshotPath.empty() && !saveScreenshot(options_.screenshotPath)) {
        engine::core::Trace::write("cannot write the screenshot " + options_.screenshotPath + ": " + SDL_GetError());
        return 1;
    }
    return 0;
}

void Application::waitUntil(double dueMs) {
    for (;;) {
        const double wait = dueMs - clock_->nowMs();
        // Waits are given in whole milliseconds, so a remainder below 1 counts as done. A waiter
        // may come back early; the loop then works out what is left.
        if (wait < 1) return;
        if (!waiter_) {
            SDL_Delay(static_cast<Uint32>(wait));
            return;
        }
        auto waiter = waiter_.get();  // the waiter may be replaced while it runs
        waiter(static_cast<int>(wait));
        pumps_.emit();
        if (quitting_) return;
    }
}

void Application::step(double seconds) {
    // Time moves before the turn, so timers that fall due within the step fire in it. With another
    // clock the seconds have no effect.
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) manual->advanceSeconds(seconds);
    turn();
}

// Just a flag: run() sees it after the turn or the pumps and leaves the loop, so exit and the
// screenshot still follow.
void Application::quit() { quitting_ = true; }

engine::core::Connection Application::addPump(std::function<void()> pump) { return pumps_.connect(std::move(pump)); }

// Each drawing hook calls this, but only the first call in a pass acts. With holds the target
// keeps the hook's last frame; otherwise it is cleared to black and the whole frame counts as
// changed.
void Application::RenderPass::start(bool holds) {
    if (started) return;
    started = true;
    if (holds) return;
    wholeChanged = true;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

engine::core::Connection Application::onRender(std::function<void(SDL_Renderer&)> render) {
    // With no test of its own the hook asks for a frame whenever it is asked, so the screen is
    // redrawn each turn.
    return onRender(std::move(render), [] { return true; });
}

engine::core::Connection Application::onRender(std::function<void(SDL_Renderer&)> render,
                                               std::function<bool()> changed) {
    return renderHooks_.connect([render = std::move(render), changed = std::move(changed)](RenderPass& pass) {
        if (pass.drawing) {
            pass.start(false);
            render(*pass.renderer);
            // This hook draws everything anew, so no hook may take the target for its own last
            // frame next time.
            pass.holder = 0;
            pass.wholeChanged = true;
        } else if (!pass.wanted) {
            // One wish is enough, so once a frame is wanted the remaining hooks are not asked. A
            // changed() must therefore not count on being called every turn.
            pass.wanted = changed();
        }
    });
}

engine::core::Connection Application::onRenderOver(std::function<Drawn(SDL_Renderer&, bool holdsLast)> render,
                                                   std::function<bool()> changed) {
    // A holder of 0 means nobody's picture, so no hook may have 0 as its id.
    const std::uint64_t id = nextHookId_++;
    return renderHooks_.connect([id, render = std::move(render), changed = std::move(changed)](RenderPass& pass) {
        if (pass.drawing) {
            // Nothing drew this pass yet, nor on the target since this hook's last frame.
            const bool holds = pass.keepsPixels && !pass.started && pass.holder == id;
            pass.start(holds);
            // When told false, the hook must draw all it shows, as its last frame is no longer
            // there to build on.
            Drawn drawn = render(*pass.renderer, holds);
            const bool drew = drawn.what != Drawn::What::NOTHING;
            // A hook that held the target and drew nothing keeps it, since its picture is still
            // there. With two hooks A and B the later one decides, so in the next frame A does not
            // hold, clears the target, and both draw anew.
            pass.holder = pass.keepsPixels && (drew || holds) ? id : 0;
            if (drawn.what == Drawn::What::WHOLE)
                pass.wholeChanged = true;
            else if (drawn.what == Drawn::What::REGIONS)
                pass.changed.insert(pass.changed.end(), drawn.regions.begin(), drawn.regions.end());
        } else if (!pass.wanted) {
            pass.wanted = changed();
        }
    });
}

void Application::turn() {
    if (!ok()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    pumps_.emit();
    timers_.fireDue();
    const double now = clock_->nowMs();
    // Held at 0 should the clock step back, so frame listeners never get a negative time.
    const double elapsed = std::max(0.0, now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;
    frame.emit(elapsed);
    render();
    // Last in the turn, after the callbacks of events, timers and frame have returned.
    engine::core::Graveyard::instance().flush();
}

void Application::handleEvent(const SDL_Event& event) {
    // Listeners get the raw event first, whatever its type, before the application acts on it.
    sdlEvent.emit(event);
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Raised at once and not left to the end of run(), because a terminating app may not
            // get that far.
            emitExitOnce();
            quitting_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The window's content may be gone or stretched: draw it again, whole.
                    requestFrame();
                    targetHolder_ = 0;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    requestFrame();
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    emitExitOnce();
                    quitting_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // What the target held may be lost with the reset, so a frame is asked for and no hook
            // may draw over its old one.
            requestFrame();
            targetHolder_ = 0;
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; they are skipped so that one press gives one back.
            if (!event.key.repeat && isBackKey(event.key)) keyDown.emit(BACK_KEY_CODE);
            break;
        default:
            break;
    }
}

// Focus loss and minimising often arrive together: listeners hear each change once.
void Application::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active)
        activate.emit();
    else
        deactivate.emit();
}

void Application::render() {
    RenderPass pass;
    pass.renderer = renderer_;
    // Until a first frame was shown one is wanted even if no hook asks for it.
    pass.wanted = frameRequested_ || !rendered_;
    renderHooks_.emit(pass);
    // Nothing changed: the screen, the headless surface and the captured frame keep the last one.
    if (!pass.wanted) return;
    // Cleared before the drawing, so a request made by a hook while it draws counts for the next
    // turn.
    frameRequested_ = false;
    // The hooks clear the target when the first of them draws, unless it draws over its own
    // last frame on a target that kept it.
    pass.drawing = true;
    pass.keepsPixels = targetKeepsPixels();
    pass.holder = targetHolder_;
    renderHooks_.emit(pass);
    // No hook: the frame is black.
    if (!pass.started) {
        pass.start(false);
        pass.holder = 0;
    }
    targetHolder_ = pass.holder;
    // Done only for a window with a screenshot asked for, as reading pixels back each frame is
    // costly.
    if (window_ && !options_.screenshotPath.empty()) captureFrame();
    if (!presenter_)
        SDL_RenderPresent(renderer_);
    else if (pass.wholeChanged)
        presenter_->present();
    else
        presenter_->present(pass.changed);
    rendered_ = true;
    // Once: how long a start takes to show something (the start-up benchmark reads it).
    if (++framesPresented_ == 1) engine::core::Trace::write("first frame presented");
}

// A swapped back buffer is undefined after present, so the frame is copied out before it (a window
// shown by regions holds the whole frame there as well).
// SDL reads only the viewport, the drawn stage without the bars of a window of another shape,
// and puts it at the top left of the buffer: the capture keeps that part alone.
void Application::captureFrame() {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    std::vector<std::uint8_t> whole(std::size_t(w) * std::size_t(h) * 4);
    // If the read fails, an earlier capture stays in place.
    if (SDL_RenderReadPixels(renderer_, nullptr, STAGE_PIXEL_FORMAT, whole.data(), w * 4) != 0) return;
    SDL_Rect viewport{};
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // The viewport is in stage units and the scale turns it into output pixels: a 640 x 960 stage
    // at scale 1.5 gives 960 x 1440. The clamp keeps the copy inside the buffer.
    const int frameW = std::clamp(int(std::lround(float(viewport.w) * scaleX)), 1, w);
    const int frameH = std::clamp(int(std::lround(float(viewport.h) * scaleY)), 1, h);
    // The capture surface is reused from frame to frame and made anew only when the drawn size
    // changes, as after a resize.
    if (surface_ && (surface_->w != frameW || surface_->h != frameH)) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    if (!surface_) surface_ = SDL_CreateRGBSurfaceWithFormat(0, frameW, frameH, 32, STAGE_PIXEL_FORMAT);
    if (!surface_) return;
    // Row by row, because the strides differ: a surface row takes pitch bytes, a buffer row w
    // pixels, of which frameW are wanted.
    for (int y = 0; y < frameH; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface_->pixels) + std::size_t(y) * std::size_t(surface_->pitch),
                    whole.data() + std::size_t(y) * std::size_t(w) * 4, std::size_t(frameW) * 4);
}

bool Application::saveScreenshot(const std::string& path) const {
    if (!rendered_ || !surface_) {
        // Reasons go through SDL_SetError because run() reports a failed screenshot with
        // SDL_GetError().
        SDL_SetError("no frame was rendered");
        return false;
    }
    std::string missing;
    const ImageLibrary* image = ImageLibrary::load(missing);
    if (!image) {
        // Passed through "%s" so that a percent sign in the message is not read as a format.
        SDL_SetError("%s", missing.c_str());
        return false;
    }
    return image->savePng(surface_, path.c_str()) == 0;
}

void Application::emitExitOnce() {
    if (exitEmitted_) return;
    // Set before the emit, so a listener that leads back here cannot raise exit again.
    exitEmitted_ = true;
    exit.emit();
}

}  // namespace engine::app
