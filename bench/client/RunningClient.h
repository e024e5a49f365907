#pragma once

// The client as its executable runs it, in the benchmark's process: the launcher (client::Main)
// on an Application with the system clock, its loop with its waits, its HTTP thread and its
// own display list, against the local game world (a development server on a port of its own),
// driven by taps as a player drives it. What the benchmarks measure on it: the pixels each
// drawn frame filled, the loop thread's processor time, and each command's time from its start
// to its reply handler (the trace lines the HTTP client writes at both).
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/app/TempDir.h"
#include "engine/core/Subscriptions.h"

namespace engine::app {
class Application;
}
namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display
namespace engine::ui {
class TextInput;
}
namespace client {
class Main;
}

namespace bench {

// What the loop did over a stretch of time.
struct LoopMeter {
    int frames = 0;        // frames drawn
    double screens = 0;    // pixels they filled, in stage screens
    double cpuMicros = 0;  // the loop thread's processor time
    double wallMicros = 0;
    double screensPerFrame() const { return frames > 0 ? screens / frames : 0; }
    double corePercent() const { return wallMicros > 0 ? 100.0 * cpuMicros / wallMicros : 0; }
};

class RunningClient {
public:
    using Clock = std::chrono::steady_clock;
    // One stretch of the road: `step` runs every frame until it says it is done; past `maxMs`
    // of real time the road fails.
    struct Phase {
        std::string name;
        std::function<bool()> step;
        int maxMs = 20000;
    };

    // Headless (a software renderer on an offscreen surface), or in a window of the video
    // driver in use. The storage folder is shared by every client of the process: the first
    // one extracts the pack.
    explicit RunningClient(bool headless);
    ~RunningClient();
    RunningClient(const RunningClient&) = delete;
    RunningClient& operator=(const RunningClient&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Runs the loop through the phases; false (error() says where) when one did not end.
    bool play(std::vector<Phase> phases);

    // ---- Phases
    // Waits until the condition holds.
    static Phase until(std::string name, std::function<bool()> done, int maxMs = 20000);
    // Runs for a while; `each` every frame.
    static Phase dwell(std::string name, int ms, std::function<void()> each = {});
    // Once the object is up (non-null), a tap on its centre.
    Phase tapWhenUp(std::string name, std::function<engine::display::DisplayObject*()> object);
    // Taps the input, then types the text a moment later.
    std::vector<Phase> typeInto(std::string name, std::function<engine::ui::TextInput*()> input, std::string text);
    // From the start to the home page: a new captain registered on the login screen, on the
    // first server, named, past the tutorial, with nothing in flight. `onScreen(name)` gives
    // what is done on each screen of the road once it is up (such as a stretch measured).
    std::vector<Phase> roadHome(const std::string& account,
                                const std::function<std::vector<Phase>(const std::string& screen)>& onScreen);

    // ---- Measuring
    // Starts a stretch of the loop meter; `stop` returns it.
    void startMeter();
    LoopMeter stopMeter();
    // Every command's time from its start to its reply handler since the last call, in ms.
    std::vector<double> takeCommandTimes();

    engine::app::Application& app() { return *app_; }
    // The development server the client plays against (a test script may answer for it).
    devserver::DevServer& server() { return server_; }
    engine::display::Stage& stage();

private:
    void onFrame();

    std::string error_;
    devserver::DevServer server_;
    TempDir state_;
    std::unique_ptr<engine::app::Application> app_;
    std::unique_ptr<client::Main> main_;
    std::vector<Phase> phases_;
    std::size_t phase_ = 0;
    Clock::time_point phaseStart_;
    std::uint64_t presented_ = 0;
    bool metering_ = false;
    LoopMeter meter_;
    double meterCpuStart_ = 0;
    Clock::time_point meterWallStart_;
    std::map<std::string, std::vector<Clock::time_point>> started_;
    std::vector<double> commandTimes_;
    engine::core::Subscriptions subscriptions_;
};

}  // namespace bench
