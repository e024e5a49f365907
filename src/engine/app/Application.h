#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "engine/app/AppOptions.h"
#include "engine/app/Clock.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/Device.h"
#include "engine/app/Timers.h"
#include "engine/app/WindowPresenter.h"
#include "engine/core/Connection.h"
#include "engine/core/HeldCallback.h"
#include "engine/core/Signal.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace engine::app {

class FileSystem;

// The runtime of the client: one thread, one loop. Each turn handles, in this order, SDL
// events, the pumps (deferred calls first, then HTTP and other registered pumps), due timers,
// the frame clock, and rendering followed by present (when a frame is wanted, see onRender);
// it ends by flushing the graveyard.
class Application {
public:
    // The key code the back key is delivered with (Escape on a desktop, the system back key).
    static constexpr int BACK_KEY_CODE = 16777238;
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    // Opens the stage: a window, or with `headless` a software renderer on an offscreen surface.
    // A failure leaves ok() false with the reason in error(); nothing else may be used then.
    explicit Application(AppOptions options, std::unique_ptr<Clock> clock = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Runs the loop until quit(), the window is closed, or --run-for has passed on the clock.
    // On a ManualClock each turn advances it by one frame, so no real time passes.
    // Returns the exit code: 0, or 1 when the screenshot could not be written.
    int run();
    // One turn for tests: advances a ManualClock by `seconds` first (other clocks are left as
    // they are), then runs events, pumps, timers, frame and render.
    void step(double seconds);
    void quit();
    bool quitting() const { return quitting_; }

    [[nodiscard]] engine::core::Connection addPump(std::function<void()> pump);
    // How the loop waits between frames: the waiter blocks for at most the given milliseconds
    // and returns early when its sources (the HTTP client's sockets) have work. Each time it
    // returns the pumps run at once, so a finished transfer is handled without waiting for the
    // next frame; the loop waits again until the frame is due. Without a waiter it sleeps.
    using Waiter = std::function<void(int maxMs)>;
    [[nodiscard]] engine::core::Connection setWaiter(Waiter waiter) { return waiter_.set(std::move(waiter)); }
    // A frame is drawn and presented only when something wants it: a hook without a change
    // check wants every frame; a hook with one wants a frame when `changed` says so. When
    // no hook wants one (and no window event asked for one), the turn draws nothing and the
    // screen keeps the last frame.
    [[nodiscard]] engine::core::Connection onRender(std::function<void(SDL_Renderer&)> render);
    [[nodiscard]] engine::core::Connection onRender(std::function<void(SDL_Renderer&)> render,
                                                    std::function<bool()> changed);
    // What a hook drawing over its last frame changed on the target.
    struct Drawn {
        enum class What { NOTHING, WHOLE, REGIONS };
        What what = What::NOTHING;
        // With REGIONS: the only places where the target changed, in its pixels.
        std::vector<SDL_Rect> regions;
    };
    // A hook that draws over the frame it left on the target: where the target keeps its pixels
    // between frames and nothing touched it since that hook last drew (no clear, no other
    // hook, no loss of the window's content), the turn does not clear the target and tells the
    // hook `holdsLast`; otherwise the target is cleared first, as for any hook. `render` says
    // what it drew; a hook that drew nothing leaves the target to the next one whole. Where the
    // window can show a frame by its changed regions, only the regions the hooks name are sent
    // to the screen.
    [[nodiscard]] engine::core::Connection onRenderOver(std::function<Drawn(SDL_Renderer&, bool holdsLast)> render,
                                                        std::function<bool()> changed);
    // The target keeps what was drawn on it from frame to frame: the headless surface does, and
    // a window does where its frames are shown by regions (WindowPresenter); a window's back
    // buffer that is swapped does not.
    bool targetKeepsPixels() const { return renderer_ && (!window_ || (presenter_ && presenter_->keepsPixels())); }
    // Draws and presents the next turn's frame whatever the hooks say.
    void requestFrame() { frameRequested_ = true; }
    // Frames drawn and presented since the start.
    std::uint64_t framesPresented() const { return framesPresented_; }

    // Writes the last rendered frame as PNG; false when nothing was rendered or writing failed.
    bool saveScreenshot(const std::string& path) const;

    engine::core::Signal<> activate;
    engine::core::Signal<> deactivate;
    engine::core::Signal<> exit;
    engine::core::Signal<double> frame;               // seconds since the previous frame
    engine::core::Signal<int> keyDown;                // platform key codes (BACK_KEY_CODE)
    engine::core::Signal<const SDL_Event&> sdlEvent;  // every SDL event, for input handling

    const AppOptions& options() const { return options_; }
    Clock& clock() { return *clock_; }
    Timers& timers() { return timers_; }
    DeferredCalls& deferred() { return deferred_; }
    FileSystem& files() { return *files_; }
    Device& device() { return device_; }
    bool active() const { return active_; }
    int stageWidth() const { return options_.width; }
    int stageHeight() const { return options_.height; }
    SDL_Window* window() const { return window_; }  // null when headless
    SDL_Renderer* renderer() const { return renderer_; }

private:
    // Each turn the render hooks are asked first whether they want a frame, then, when one
    // does, called to draw it.
    struct RenderPass {
        SDL_Renderer* renderer = nullptr;
        bool drawing = false;
        bool wanted = false;
        bool keepsPixels = false;
        bool started = false;
        // The onRenderOver hook whose last frame the target holds; 0: none.
        std::uint64_t holder = 0;
        // The whole target changed this pass (a clear, a hook without regions); else `changed`.
        bool wholeChanged = false;
        std::vector<SDL_Rect> changed;

        // Before the first hook draws: clears the target to black, unless that hook draws over
        // its last frame, which the target `holds`.
        void start(bool holds);
    };

    bool openStage();
    void turn();
    void waitUntil(double dueMs);
    void handleEvent(const SDL_Event& event);
    void setActive(bool active);
    void render();
    void captureFrame();
    void emitExitOnce();

    AppOptions options_;
    std::unique_ptr<Clock> clock_;
    std::string error_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<WindowPresenter> presenter_;  // with a window
    SDL_Surface* surface_ = nullptr;              // the headless target, or the last captured window frame
    bool rendered_ = false;
    // RenderPass::holder at the end of the last frame drawn.
    std::uint64_t targetHolder_ = 0;
    std::uint64_t nextHookId_ = 1;
    bool frameRequested_ = true;
    std::uint64_t framesPresented_ = 0;
    bool active_ = true;
    bool quitting_ = false;
    bool exitEmitted_ = false;
    double lastFrameMs_ = 0;
    Timers timers_;
    DeferredCalls deferred_;
    Device device_;
    std::unique_ptr<FileSystem> files_;
    engine::core::Signal<> pumps_;
    engine::core::Signal<RenderPass&> renderHooks_;
    engine::core::HeldCallback<Waiter> waiter_;
    engine::core::Connection deferredPump_;
};

}  // namespace engine::app
